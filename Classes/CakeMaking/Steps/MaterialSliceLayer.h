#pragma once

#include "Classes/CakeMaking/Props/Animation.h"
#include "Classes/CakeMaking/StepLayerBase.h"

// Three strawberries are each cut twice: with a swipe up or down, then with one across.
class MaterialSliceLayer : public StepLayerBase {
public:
    static MaterialSliceLayer* create(int cakeId) { return engine::make<MaterialSliceLayer>(cakeId); }
    using StepLayerBase::init;
    bool init(int cake) override;

    void onEnter() override;

private:
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void removeStreak();

    void bringStrawberry();
    void enterAnimationEnd();
    void doSliceAction();
    void onSliceAnimationEnd();
    void showSliceTip(bool vertical);
    void removeSliceTip();

    // Of the strawberry in play, from 1.
    std::string strawberryNumber() const { return std::to_string(cutCount / 2 + 1); }
    engine::Node* strawberry() const { return view("strawberry" + strawberryNumber()); }
    bool wantsVerticalCut() const { return cutCount % 2 == 0; }

    engine::Node* streak = nullptr;
    int cutCount = 0;
    // The finger's way since it last came onto the strawberry.
    engine::Vec2 swipeDelta;
    bool busy = true;
    Animation guide;
};

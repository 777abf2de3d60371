#pragma once

#include "Classes/CakeMaking/Props/Animation.h"
#include "Classes/CakeMaking/Props/DragSpriteDelegate.h"
#include "Classes/CakeMaking/StepLayerBase.h"
#include "Classes/KivraFramework/LoopingSound.h"

class CakeDataInfo;
class OvenDataInfo;
class OvenView;
enum class ResultType : int;

// The last step: an oven is chosen and filled, switched on, and switched off again while the cake is done but not yet
// burnt. It never completes. Its result leaves the kitchen, or puts a fresh step in its place.
class BakeLayer : public StepLayerBase, public DragSpriteDelegate {
public:
    static BakeLayer* create(int cakeId) { return engine::make<BakeLayer>(cakeId); }
    using StepLayerBase::init;
    bool init(int cake) override;

    void onEnter() override;
    void update(float dt) override;
    void onButtonTapped(engine::Node*) override {}
    void onCheckBoxClick(engine::Ref* sender, CheckBoxEventType type) override;
    void onItemTouchEnd(DragSprite* item, engine::Vec2 location) override;

private:
    // A place for a mould, in the oven's space.
    struct Place {
        engine::Vec2 position;
        int zOrder;
    };

    void loadOvens();
    void touchEnded(engine::Touch* touch) override;
    void chooseOven(OvenView* choice);

    void loadMould();
    std::vector<Place> freePlaces() const;

    void showOvenControlPanel();
    void updateSwitchStatus();
    void startBaking();
    void stopBaking();
    void showResult(ResultType result);
    void retryBaking();

    CakeDataInfo* cakeInfo = nullptr;
    engine::Layer* ovenLayer = nullptr;
    // The row, until an oven has been chosen.
    std::vector<OvenView*> ovens;
    std::vector<engine::Node*> ovenPlates;
    Animation choiceHint;

    // Both are null until the chosen oven has reached the middle.
    OvenView* chosenOven = nullptr;
    OvenDataInfo* ovenInfo = nullptr;
    int mouldCount = 0;

    engine::ui::CheckBox* ovenSwitch = nullptr;
    engine::Sprite* bar = nullptr;
    engine::Sprite* cursor = nullptr;
    float bakeTime = 0;
    bool switchOn = false;
    LoopingSound runningSound;
};

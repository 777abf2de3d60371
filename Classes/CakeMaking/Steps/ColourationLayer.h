#pragma once

#include "Classes/CakeMaking/Props/Animation.h"
#include "Classes/CakeMaking/Steps/ToolRackStep.h"

// Three moulds come in one after another, and each is coloured with one of three pigment bottles.
class ColourationLayer : public ToolRackStep {
public:
    static ColourationLayer* create(int cakeId) { return engine::make<ColourationLayer>(cakeId); }
    using StepLayerBase::init;
    bool init(int cake) override;

    void onItemTouchBegin(DragSprite* bottle, engine::Vec2) override { pickUp(bottle); }
    void onItemResponsed(DragSprite* bottle) override;

private:
    void createColourationTools();
    void createMould();
    void onMouldArrived();
    void lockBottles();
    void onColourationAnimationComplete();

    Animation mould;
    engine::RefPtr<engine::Action> mouldSlide;
    Animation pour;
    // Those not yet poured.
    std::vector<CakeMaterial*> bottles;
};

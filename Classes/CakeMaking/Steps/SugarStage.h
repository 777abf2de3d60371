#pragma once

#include "Classes/CakeMaking/Props/Animation.h"
#include "Classes/CakeMaking/Props/DragSpriteDelegate.h"

class StepLayerBase;

// The stage of a step in which the sugar pot comes in, its spoon is dragged to the bowl and tipped, and the pot leaves.
// It must be a member of that step.
class SugarStage final : public DragSpriteDelegate {
public:
    struct Plan {
        StepLayerBase* step = nullptr;
        engine::Vec2 bowl;
        int pourZOrder = 0;
        // The heap of sugar goes when the pour ends, unless this takes it over when the pot has left.
        std::function<void(engine::Node* pour)> keepSugar = {};
        std::function<void()> done;
    };

    void start(Plan value);

private:
    void onSugarEnterAnimationComplete();
    void offerSpoon();
    void onItemResponsed(DragSprite* spoon) override;
    void pour();
    void onSugarDumpAnimationComplete();

    Plan plan;
    Animation sugar;
    Animation sugarFall;
};

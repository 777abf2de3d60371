#pragma once

#include "Classes/CakeMaking/Props/DragSpriteDelegate.h"
#include "Classes/CakeMaking/Props/Pot.h"
#include "Classes/CakeMaking/StepLayerBase.h"

// A step in which things are dragged to the mixing bowl.
class BowlStep : public StepLayerBase, public DragSpriteDelegate {
public:
    using StepLayerBase::init;
    bool init(int cake) override;

protected:
    static constexpr int kRimZOrder = 100;

    // Adds an item that is to be dragged to the bowl.
    void addItem(DragSprite* item, engine::Vec2 position, int zOrder = 0);
    void hintDragToBowl(const DragSprite* item);

    Pot* pot = nullptr;
};

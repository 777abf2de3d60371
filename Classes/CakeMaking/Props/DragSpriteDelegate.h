#pragma once

#include "Engine/core/Geometry.h"

class DragSprite;

// Hears what the finger does with a DragSprite. Locations are world points.
class DragSpriteDelegate {
public:
    virtual void onItemTouchBegin(DragSprite*, engine::Vec2 /*location*/) {}
    virtual void onItemTouchMove(DragSprite*, engine::Vec2 /*location*/) {}
    virtual void onItemTouchEnd(DragSprite*, engine::Vec2 /*location*/) {}
    virtual void onItemClicked(DragSprite*) {}
    // The item is within reach of its target. This repeats at every move until its touch is switched off.
    virtual void onItemResponsed(DragSprite*) {}
    // The item has glided home.
    virtual void onItemReseted(DragSprite*) {}

protected:
    ~DragSpriteDelegate() = default;
};

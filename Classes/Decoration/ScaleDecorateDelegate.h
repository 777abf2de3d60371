#pragma once

#include "Engine/core/Geometry.h"

class ScaleDecorate;

// Locations are world points.
class ScaleDecorateDelegate {
public:
    // Once for each finger that takes hold.
    virtual void onScaleItemTouchBegin(ScaleDecorate*, engine::Vec2 /*location*/) {}
    // The last finger has lifted. The listener may remove the sticker.
    virtual void onScaleItemTouchEnd(ScaleDecorate*, engine::Vec2 /*location*/) {}

protected:
    ~ScaleDecorateDelegate() = default;
};

#pragma once

#include "Engine/action/Actions.h"

class BezierParabolaTo {
public:
    BezierParabolaTo() = delete;

    // A move to `to` that swings out to the left, by `height` and more as `angle` falls below 90 degrees. It starts
    // wherever the node is: `from` only shapes the arc.
    static engine::TimedAction* create(float duration, engine::Vec2 from, engine::Vec2 to, float height, float angle);
};

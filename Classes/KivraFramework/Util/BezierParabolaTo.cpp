/*
 * Builds a Bézier move with control points at a quarter and three quarters of the height
 * difference; at 90 degrees and a height of 50, both lie 50 left of `from`.
 */
#include "Classes/KivraFramework/Util/BezierParabolaTo.h"

#include <cmath>

using namespace engine;

TimedAction* BezierParabolaTo::create(float duration, Vec2 from, Vec2 to, float height, float angle) {
    const auto control = [&](float share) {
        const float y = mix(from.y, to.y, share);
        return Vec2(from.x - std::cos(toRadians(angle)) * y - height, y);
    };
    return act::bezierTo(duration, control(0.25f), control(0.75f), to);
}

/*
 * Moves a scroll on by one frame and slows it down until it stops.
 */
#include "Engine/ui/Glide.h"

#include <cmath>

namespace engine::ui {

bool Glide::step(float dt, const std::function<bool(Vec2 way)>& move) {
    const bool perFrame = numbers.per == Per::Frame;
    const float friction = move(perFrame ? velocity : velocity * dt) ? numbers.brake : numbers.friction;
    // With friction 0.5 per second, half a second leaves about 37% of the speed.
    velocity *= perFrame ? friction : std::exp(-dt / friction);
    if (velocity.length() > numbers.stopSpeed) return true;
    velocity = {};
    return false;
}

}  // namespace engine::ui

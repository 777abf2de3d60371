#pragma once

#include <functional>

#include "Engine/core/Geometry.h"

namespace engine::ui {

// A scroll going on by itself after the finger has let go. Friction slows it every frame, and harder while the scroll
// is past one of its ends, until it is slow enough to stop. Each scroll view brings its own numbers.
class Glide {
public:
    // Per frame: speeds are in points a frame, and friction is the share of the speed that each frame keeps, however
    // long it lasts. Per second: speeds are in points a second, and friction is the time in which the speed falls by a
    // factor of e.
    enum class Per { Frame, Second };
    struct Numbers {
        Per per = Per::Second;
        float friction = 0;
        // Friction, in the same terms, while the scroll is past an end.
        float brake = 0;
        // It stops once it is no faster than this.
        float stopSpeed = 0;
    };

    Glide() = default;
    Glide(Vec2 velocity, const Numbers& numbers) : velocity(velocity), numbers(numbers) {}

    bool isGliding() const { return velocity != Vec2(); }
    void stop() { velocity = {}; }

    // Moves the scroll by one frame's way through `move`, which answers whether that has left it past an end, and then
    // lets friction take its share. False once the glide has stopped.
    bool step(float dt, const std::function<bool(Vec2 way)>& move);

private:
    Vec2 velocity;
    Numbers numbers;
};

}  // namespace engine::ui

#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "Engine/core/Geometry.h"

union SDL_Event;

namespace engine {

class EventDispatcher;
class GLView;

// Turns the window's events into fingers and the back key. The left mouse button is a finger. While it is down, a
// turn of the wheel is a pinch, and the right button leaves that finger in place and steers a second one.
class InputTranslator {
public:
    InputTranslator(const GLView& view, EventDispatcher& dispatcher) : view(view), dispatcher(dispatcher) {}

    void handle(const SDL_Event& event);
    // Reports where each finger has moved to. Called once a frame, because the game counts moves.
    void flushMoves();
    void cancelAll();

private:
    struct Finger {
        Vec2 point;
        bool hasMoved = false;
    };

    void handleMouseButton(const SDL_Event& event);
    void handleTouch(const SDL_Event& event);
    Vec2 mouseToWorld(int x, int y) const;
    void pinch(int notches);

    void land(int id, Vec2 point);
    void move(int id, Vec2 point);
    void lift(int id);

    const GLView& view;
    EventDispatcher& dispatcher;
    std::map<int, Finger> fingers;
    // A touch screen's own finger numbers, and ours.
    std::map<std::int64_t, int> touchIds;
    // From the pointer to the second finger.
    Vec2 secondFingerOffset;
};

}  // namespace engine

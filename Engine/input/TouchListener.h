#pragma once

#include <functional>

#include "Engine/core/Ref.h"
#include "Engine/input/Touch.h"

namespace engine {

// Hears touches for the node that it is added to, while that node is on stage. It is offered every touch, wherever
// that lands and whether or not the node is visible: onTouchBegan decides.
class TouchListener : public Ref {
public:
    static TouchListener* create() { return construct<TouchListener>(); }

    // A swallowing listener keeps the touches that it claims from the listeners below.
    void setSwallowTouches(bool swallow) { swallows = swallow; }

    // Disabling drops the touches that the listener has claimed, without a further call.
    void setEnabled(bool enable) {
        enabled = enable;
        if (!enable) dropTouches();
    }
    bool isEnabled() const { return enabled; }

    // Answers whether it claims the touch. Only a claimed touch reaches the other three.
    std::function<bool(Touch*)> onTouchBegan;
    std::function<void(Touch*)> onTouchMoved;
    std::function<void(Touch*)> onTouchEnded;
    std::function<void(Touch*)> onTouchCancelled;

private:
    friend class EventDispatcher;
    friend class Node;

    void dropTouches() { ++generation; }

    bool swallows = false;
    bool enabled = true;
    // A claim made in an earlier generation is void.
    unsigned generation = 0;
};

}  // namespace engine

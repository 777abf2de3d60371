#pragma once

#include "Engine/input/TouchListener.h"
#include "Engine/scene/Node.h"

namespace engine {

// A node that starts as large as the screen. Its position places its corner; it scales and turns around its middle.
class Layer : public Node {
public:
    static Layer* create() { return make<Layer>(); }
    // A layer that swallows every touch while it is on stage.
    static Layer* createTouchBlocker();

    Layer();
    bool init() override;

    // Adds a listener, on this layer or on `node`, that reports to the four handlers below.
    TouchListener* listenToTouches(bool swallow, Node* node = nullptr);

    virtual bool onTouchBegan(Touch*) { return true; }
    virtual void onTouchMoved(Touch*) {}
    virtual void onTouchEnded(Touch*) {}
    virtual void onTouchCancelled(Touch*) {}
};

}  // namespace engine

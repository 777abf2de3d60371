/*
 * Makes a screen-sized node whose touch listeners lead back to its own virtual handlers; the touch
 * blocker relies on the default onTouchBegan(), which accepts every finger.
 */
#include "Engine/scene/Layer.h"

#include "Engine/scene/Director.h"

namespace engine {

Layer* Layer::createTouchBlocker() {
    Layer* layer = create();
    layer->listenToTouches(true);
    return layer;
}

Layer::Layer() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(kAnchorMiddle);
}

bool Layer::init() {
    setContentSize(Director::getInstance()->getVisibleSize());
    return true;
}

TouchListener* Layer::listenToTouches(bool swallow, Node* node) {
    TouchListener* listener = TouchListener::create();
    listener->setSwallowTouches(swallow);
    // The listener may hang on another node and outlive this layer, hence the weak reference. A
    // layer that is gone declines the finger.
    listener->onTouchBegan = [self = WeakRef<Layer>(this)](Touch* touch) {
        const RefPtr<Layer> held = self.lock();
        return held && held->onTouchBegan(touch);
    };
    listener->onTouchMoved = guarded(this, [this](Touch* touch) { onTouchMoved(touch); });
    listener->onTouchEnded = guarded(this, [this](Touch* touch) { onTouchEnded(touch); });
    listener->onTouchCancelled = guarded(this, [this](Touch* touch) { onTouchCancelled(touch); });
    (node ? node : this)->addTouchListener(listener);
    return listener;
}

}  // namespace engine

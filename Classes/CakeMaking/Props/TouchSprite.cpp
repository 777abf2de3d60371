/*
 * Passes touches to the virtual handlers through one listener, made at the first setTouchEnable()
 * call and merely switched on or off after that. It also lifts the sprite above its siblings for a
 * while.
 */
#include "Classes/CakeMaking/Props/TouchSprite.h"

using namespace engine;

void TouchSprite::setTouchEnable(bool enable) {
    if (!touchListener) {
        touchListener = TouchListener::create();
        touchListener->setSwallowTouches(true);
        touchListener->onTouchBegan = [this](Touch* touch) { return touchBegan(touch); };
        touchListener->onTouchMoved = [this](Touch* touch) { touchMoved(touch); };
        touchListener->onTouchEnded = [this](Touch* touch) { touchEnded(touch); };
        touchListener->onTouchCancelled = [this](Touch* touch) { touchcancel(touch); };
        addTouchListener(touchListener);
    }
    touchListener->setEnabled(enable);
}

void TouchSprite::raise() {
    // Raised twice from order 3, it still goes back to 3.
    if (!savedZOrder) savedZOrder = getLocalZOrder();
    setLocalZOrder(kTopZOrder);
}

void TouchSprite::restoreZOrder() {
    if (savedZOrder) setLocalZOrder(*savedZOrder);
    savedZOrder.reset();
}

/*
 * Adds closing to a studio layer: a touch layer above the layout catches taps, and each way of
 * closing ends in dismissWith(). CLOSED is reported after the animation, just before the popup
 * leaves its parent.
 */
#include "Classes/KivraFramework/PopupBase.h"

using namespace engine;

bool PopupBase::initWithCSBFile(const std::string& file) {
    if (!StudioLayer::initWithCSBFile(file)) return false;
    if (autoCloseWhileClickBlank()) registerTouchEvent();
    return true;
}

void PopupBase::registerTouchEvent() {
    // Just above the layout, whose dimmer swallows every touch.
    constexpr int kCatcherZ = 101;
    Layer* catcher = Layer::create();
    addToUILayer(catcher, kCatcherZ);
    listenToTouches(false, catcher);
}

bool PopupBase::onTouchBegan(Touch* touch) {
    if (dismissing) return false;
    if (autoCloseByTouch()) {
        dismiss();
        return false;
    }
    // Without the panel there is no outside, so touches do not close the popup. A press outside it
    // is claimed here, and the release then dismisses in onTouchEnded().
    const Node* panel = view("bg_1");
    if (!panel) return false;
    const Rect area(panel->convertToWorldSpace({}), panel->getContentSize() * panel->getScale());
    return !area.contains(touch->getLocation());
}

void PopupBase::onTouchEnded(Touch*) { dismiss(); }

void PopupBase::dismiss() { dismissWith("out"); }

void PopupBase::dismissWith(std::string_view animation) {
    playThenRemove(animation, [this] { fire(eventCallback, PopupEvent::CLOSED); });
}

/*
 * Turns touches into highlights, touch events and clicks. One finger at a time is followed from
 * touchBegan to touchLifted, or to dropFinger if the widget is disabled or exits first. Each stage
 * is offered to the widgets further up the tree before the widget's own onTouch. Once one of them
 * claims a move, the highlight stays off and the lift counts as cancelled, so no click follows.
 */
#include "Engine/ui/Widget.h"

#include <algorithm>

namespace engine::ui {

Widget::Widget() : listener(TouchListener::create()) {
    setAnchorPoint(kAnchorMiddle);
    listener->setSwallowTouches(true);
    listener->setEnabled(false);
    listener->onTouchBegan = [this](Touch* touch) { return touchBegan(touch); };
    listener->onTouchMoved = [this](Touch* touch) { touchMoved(touch); };
    listener->onTouchEnded = [this](Touch* touch) { touchLifted(touch, false); };
    listener->onTouchCancelled = [this](Touch* touch) { touchLifted(touch, true); };
    addTouchListener(listener);
}

void Widget::setTouchEnabled(bool enable) {
    listener->setEnabled(enable);
    if (!enable) dropFinger();
}

void Widget::setEnabled(bool enable) {
    enabled = enable;
    if (!enable) dropFinger();
    // Runs even if the value is the same as before, and after the finger is dropped, so overrides
    // see the highlight already off.
    onStateChanged();
}

bool Widget::isReachableAt(Vec2 world) const {
    if (!enabled || !isVisibleInTree() || !hitTest(world)) return false;
    // A widget can be hit and still be out of reach: one disabled widget above it, or a clipping
    // panel that does not contain the point, is enough.
    for (const Node* node = getParent(); node; node = node->getParent()) {
        const auto* around = dynamic_cast<const Widget*>(node);
        if (around && (!around->enabled || around->hidesChildrenAt(world))) return false;
    }
    return true;
}

void Widget::setContentSize(Size size) {
    Node::setContentSize(size);
    onSizeChanged();
}

void Widget::removeAllChildren() {
    // Parts belong to the widget itself, which keeps pointers to them, so they stay.
    for (Node* child : getChildren())
        if (std::find(parts.begin(), parts.end(), child) == parts.end()) Node::removeChild(child);
}

void Widget::onExit() {
    dropFinger();
    Node::onExit();
}

void Widget::addPart(Node* part) {
    parts.emplace_back(part);
    Node::addChild(part, 0);
    // Equal z draws in order of arrival, so the others have to arrive again.
    for (Node* child : getChildren()) {
        if (child->getLocalZOrder() != 0 || std::find(parts.begin(), parts.end(), child) != parts.end()) continue;
        child->setLocalZOrder(1);
        child->setLocalZOrder(0);
    }
}

bool Widget::touchBegan(Touch* touch) {
    if (!isReachableAt(touch->getLocation())) return false;
    // A second finger does nothing, but it must not reach what lies beneath either.
    if (finger && !follows(touch)) return true;

    // A copy is kept, so that dropFinger has a touch to hand on when no event supplies one.
    finger = *touch;
    takenOver = false;
    setHighlighted(true);
    offerToAncestors(TouchEventType::Began, touch);
    onTouch(TouchEventType::Began, touch);
    fire(touchCallback, this, TouchEventType::Began);
    return true;
}

void Widget::touchMoved(Touch* touch) {
    if (!follows(touch)) return;
    finger = *touch;
    takenOver |= offerToAncestors(TouchEventType::Moved, touch);
    // An ancestor's handler may have disabled this widget, in which case the touch has already
    // been cancelled.
    if (!finger) return;
    // Sliding off turns the highlight off and sliding back turns it on again, unless an ancestor
    // has claimed the touch.
    setHighlighted(!takenOver && hitTest(touch->getLocation()));
    onTouch(TouchEventType::Moved, touch);
    fire(touchCallback, this, TouchEventType::Moved);
}

void Widget::touchLifted(Touch* touch, bool cancelled) {
    if (!follows(touch)) return;
    // Read before the highlight is cleared below: a finger lifted outside the widget, or after a
    // takeover, gives Cancelled.
    const auto type = highlighted && !cancelled ? TouchEventType::Ended : TouchEventType::Cancelled;
    // With the finger already gone, a handler that disables the widget finds nothing to drop, and
    // the touch does not end twice.
    finger.reset();
    setHighlighted(false);
    offerToAncestors(type, touch);
    onTouch(type, touch);
    fire(touchCallback, this, type);
    if (type == TouchEventType::Ended) fire(clickCallback, this);
}

bool Widget::offerToAncestors(TouchEventType type, Touch* touch) {
    bool taken = false;
    // The loop goes on after a claim, so outer scroll views hear of the touch as well. Holding a
    // reference keeps the node alive while its handler runs.
    for (RefPtr<Node> node = getParent(); node; node = node->getParent())
        if (auto* around = dynamic_cast<Widget*>(node.get())) taken |= around->interceptTouch(type, touch);
    return taken;
}

// The listeners hear nothing more of the touch, but whatever follows the finger has to let go.
void Widget::dropFinger() {
    // Emptied first, so a handler below that comes back here returns at once.
    auto touch = std::exchange(finger, std::nullopt);
    if (!touch) return;
    setHighlighted(false);
    offerToAncestors(TouchEventType::Cancelled, &*touch);
    onTouch(TouchEventType::Cancelled, &*touch);
}

void Widget::setHighlighted(bool value) {
    // Moves repeat the same value many times; onStateChanged runs just when it flips.
    if (std::exchange(highlighted, value) != value) onStateChanged();
}

}  // namespace engine::ui

// Widgets are the nodes of the user interface. One that is touch-enabled swallows the touches that land on it, tells
// its listeners, and lets the scroll views above it follow them.
#pragma once

#include <optional>

#include "Engine/input/TouchListener.h"
#include "Engine/scene/Node.h"

namespace engine::ui {

class Widget : public Node {
public:
    // A finger that lifts outside the widget, or that has scrolled it, cancels.
    enum class TouchEventType { Began, Moved, Ended, Cancelled };
    using TouchCallback = std::function<void(Ref* sender, TouchEventType type)>;
    using ClickCallback = std::function<void(Ref* sender)>;

    Widget();

    // Each replaces the listener of its kind. A click is a touch that has ended.
    void addTouchEventListener(TouchCallback callback) { touchCallback = std::move(callback); }
    void addClickEventListener(ClickCallback callback) { clickCallback = std::move(callback); }

    bool isTouchEnabled() const { return listener->isEnabled(); }
    void setTouchEnabled(bool enable);
    void setSwallowTouches(bool swallow) { listener->setSwallowTouches(swallow); }
    // Touches pass through a disabled widget, and through the widgets inside it.
    bool isEnabled() const { return enabled; }
    void setEnabled(bool enable);
    // Whether a finger is on it that would click if it lifted.
    bool isHighlighted() const { return highlighted; }

    // Whether the widget shows at a world point, and neither it nor a widget around it is disabled.
    bool isReachableAt(Vec2 world) const;

    void setContentSize(Size size) override;
    // Leaves the nodes that the widget draws itself with.
    void removeAllChildren() override;
    void onExit() override;

protected:
    // Adds a node that the widget draws itself with, behind its other children.
    void addPart(Node* part);

    virtual bool hitTest(Vec2 world) const { return containsWorldPoint(world); }
    virtual void onSizeChanged() {}
    // It has been enabled, disabled, pressed or let go.
    virtual void onStateChanged() {}
    // A touch of its own, before the listeners hear of it.
    virtual void onTouch(TouchEventType /*type*/, Touch* /*touch*/) {}
    // A touch of a widget inside this one. Answers whether it has taken the touch over, so that it is no click.
    virtual bool interceptTouch(TouchEventType /*type*/, Touch* /*touch*/) { return false; }
    virtual bool hidesChildrenAt(Vec2 /*world*/) const { return false; }

private:
    bool touchBegan(Touch* touch);
    void touchMoved(Touch* touch);
    void touchLifted(Touch* touch, bool cancelled);
    bool follows(const Touch* touch) const { return finger && finger->getID() == touch->getID(); }
    bool offerToAncestors(TouchEventType type, Touch* touch);
    void dropFinger();
    void setHighlighted(bool value);

    RefPtr<TouchListener> listener;
    TouchCallback touchCallback;
    ClickCallback clickCallback;
    std::vector<WeakRef<Node>> parts;
    std::optional<Touch> finger;
    bool enabled = true;
    bool highlighted = false;
    bool takenOver = false;
};

}  // namespace engine::ui

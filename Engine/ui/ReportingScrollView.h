#pragma once

#include "Engine/ui/Glide.h"
#include "Engine/ui/Layout.h"

namespace engine::ui {

class ReportingScrollView;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;

    // After every change of the content offset.
    virtual void scrollViewDidScroll(ReportingScrollView*) {}
    // The glide after a drag has stopped, or a finger has lifted without dragging.
    virtual void scrollViewDeaccelerateEnd(ReportingScrollView*) {}
    virtual void scrollViewAnimatedScrollEnd(ReportingScrollView*) {}
};

// A sideways scroll view that tells a delegate of every stage of its movement, for carousels. The content offset is
// the position of its container, which may also be placed directly: that is not reported.
class ReportingScrollView : public Layout {
public:
    static ReportingScrollView* create(Size viewSize) { return make<ReportingScrollView>(viewSize); }
    bool init(Size viewSize);

    // The delegate must outlive the view.
    void setDelegate(ScrollViewDelegate* value) { delegate = value; }
    // The content goes in here, and this node's content size is how far the view scrolls.
    Node* getContainer() const { return container; }

    Vec2 getContentOffset() const { return container->getPosition(); }
    // Animated changes that overlap in time add up.
    void setContentOffset(Vec2 offset, bool animated = false);
    bool isDragging() const { return dragging; }

protected:
    void onTouch(TouchEventType type, Touch* touch) override;

private:
    using Layout::init;

    void release();
    void decelerate(float dt);
    float withinEnds(float offset) const;
    void report(void (ScrollViewDelegate::*event)(ReportingScrollView*));

    ScrollViewDelegate* delegate = nullptr;
    Node* container = nullptr;
    bool dragging = false;
    // The finger's, in points a frame.
    float speed = 0;
    Glide glide;
};

}  // namespace engine::ui

#pragma once

#include "Classes/GameFramework/UIInterface/Adapter.h"
#include "Engine/scene/Layer.h"
#include "Engine/ui/Glide.h"

// A clipped grid of items that scrolls along one axis, with inertia and a bounce at its ends. Its anchor is its
// middle. Item indices count from 1.
class GridView : public engine::Layer {
public:
    // HORIZONTAL has a fixed number of rows and fills column by column; VERTICAL the other way round.
    enum class Direction { HORIZONTAL, VERTICAL };
    enum class ScrollState { SCROLL_BEGIN, AUTO_SCROLL_BEGIN, AUTO_SCROLLING, SCROLLING, AUTO_SCROLL_END, TOUCH_END };
    using ClickCallback = std::function<void(GridView*, long index)>;
    using ScrollCallback = std::function<void(ScrollState, float offset)>;

    static GridView* create(engine::Size viewSize);
    virtual bool initWithSize(engine::Size size);

    void setMarginLeft(float value) { setSpacing(marginLeft, value); }
    void setMarginTop(float value) { setSpacing(marginTop, value); }
    void setMarginBottom(float value) { setSpacing(marginBottom, value); }
    void setHSpace(float value) { setSpacing(hSpace, value); }
    void setVSpace(float value) { setSpacing(vSpace, value); }
    // `count` is the number of rows or columns that is fixed.
    void setDirection(Direction value, int count);

    void setAdapter(Adapter* value) { adapter = value; }
    void setOnItemClick(ClickCallback callback) { onItemClick = std::move(callback); }
    void setScrollCallback(ScrollCallback callback) { scrollListener = std::move(callback); }

    void addGridChild(engine::Node* node);
    void addGridChildren(const std::vector<engine::Node*>& nodes);
    void removeItem(engine::Node* node);
    // Null if there is no such item.
    engine::Node* getItemNode(long index) const;
    void refresh();

    // 0 at the left or top end. It falls towards the right end, and grows towards the bottom.
    float getContentOffset() const;
    // Neither kept within the ends nor reported.
    void setContentOffset(float offset);
    // Ends any glide or bounce where it is.
    void stopScrolling();
    // The offset at the right or bottom end.
    float getMaxOffset() const;
    // Each starts a few frames later, so that it finds any new items laid out.
    void scrollToLeftAndTop(float duration, bool fromFarEnd) { pendingScroll = {duration, fromFarEnd, false}; }
    void scrollToRightAndBottom(float duration, bool fromFarEnd) { pendingScroll = {duration, fromFarEnd, true}; }

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchListener; }
    // In the world.
    engine::Rect getViewRect() const;

    virtual bool touchBegin(engine::Touch* touch);
    virtual void touchMove(engine::Touch* touch);
    virtual void touchEnd(engine::Touch* touch);
    virtual void touchCancel(engine::Touch* touch);

    void visit(engine::Renderer& renderer, const engine::Mat4& parentToWorld) override;
    void update(float dt) override;

protected:
    virtual void handleMoveLogic(engine::Touch* touch);
    virtual void handleReleaseLogic(engine::Touch* touch);

    std::function<void(long index)> onItemLongClick;
    std::function<void(long index)> onItemLongClickEnd;
    bool inertiaEnabled = true;
    bool pagingEnabled = false;
    bool scrollEnabled = true;

private:
    struct ScrollRequest {
        float duration;
        bool fromFarEnd;
        bool toRightOrBottom;
    };

    bool isHorizontal() const { return direction == Direction::HORIZONTAL; }
    float alongAxis(engine::Vec2 vector) const { return isHorizontal() ? vector.x : vector.y; }
    engine::Vec2 onAxis(float distance) const {
        return isHorizontal() ? engine::Vec2(distance, 0) : engine::Vec2(0, distance);
    }
    void setSpacing(float& field, float value);
    void doLayout();

    engine::Node* findItemAt(engine::Vec2 world) const;
    long indexOf(const engine::Node* item) const;
    void updateClickStatus();
    void cancelPress();

    void moveContainer(float distance);
    float distanceBackToBounds() const;
    float pageAdjustment() const;
    void countAdjustDistance();
    void decelerateScrolling(float dt);
    void startAutoScroll(float distance, float seconds);
    void startRequestedScroll(const ScrollRequest& request);
    void autoScroll(float dt);
    void report(ScrollState state);

    engine::Size viewSize;
    Direction direction = Direction::VERTICAL;
    // The rows of a horizontal grid, or the columns of a vertical one.
    std::size_t itemsAcross = 1;
    float marginLeft = 0;
    float marginTop = 0;
    float marginBottom = 0;
    float hSpace = 0;
    float vSpace = 0;
    bool layoutDirty = false;

    engine::Layer* container = nullptr;
    std::vector<engine::RefPtr<engine::Node>> items;
    engine::RefPtr<Adapter> adapter;
    ClickCallback onItemClick;
    ScrollCallback scrollListener;

    engine::TouchListener* touchListener = nullptr;
    engine::RefPtr<engine::Node> touchedItem;
    float movedDistance = 0;
    bool longPressed = false;
    bool dragging = false;

    // Along the scroll axis: the container's place, and the finger's speed in points a frame.
    float lowerBound = 0;
    float upperBound = 0;
    float dragStartPosition = 0;
    float velocity = 0;
    engine::ui::Glide glide;
    int pageSize = 0;

    bool autoScrolling = false;
    float autoScrollRemaining = 0;
    float autoScrollSpeed = 0;
    std::optional<ScrollRequest> pendingScroll;
    int pendingScrollFrames = 0;
};

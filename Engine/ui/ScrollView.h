#pragma once

#include <deque>
#include <optional>

#include "Engine/ui/Glide.h"
#include "Engine/ui/Layout.h"

namespace engine::ui {

// A clipping panel whose children stand on a larger inner container. A finger drags that, also from a widget on it,
// and it glides on when the finger lifts. Code may place the container directly at any time: that is not reported,
// and a running movement goes on from there.
class ScrollView : public Layout {
public:
    enum class Direction { None, Vertical, Horizontal, Both };
    enum class EventType { ContainerMoved };
    using Callback = std::function<void(Ref* sender, EventType type)>;

    static ScrollView* create() { return make<ScrollView>(); }
    ScrollView();

    Direction getDirection() const { return direction; }
    void setDirection(Direction value) { direction = value; }
    // Whether the container may be pulled past its ends, to spring back.
    void setBounceEnabled(bool enable) { bounces = enable; }
    virtual void addEventListener(Callback value) { callback = std::move(value); }

    Node* getInnerContainer() const { return inner; }
    Size getInnerContainerSize() const { return inner->getContentSize(); }
    // It is never smaller than the view. Its top left corner stays where it is, as far as the new ends allow.
    void setInnerContainerSize(Size size);

    // 0 is the left end and 100 the right. An attenuated scroll slows down as it arrives.
    void scrollToPercentHorizontal(float percent, float seconds, bool attenuated);
    // 0 is the top and 100 the bottom.
    void scrollToPercentVertical(float percent, float seconds, bool attenuated);
    void jumpToPercentVertical(float percent);
    // Whether it is gliding, springing back or on its way to a place.
    bool isAutoScrolling() const { return journey || glide.isGliding(); }

    // These three work on the inner container.
    using Layout::addChild;
    void addChild(Node* child, int zOrder) override;
    void removeChild(Node* child, bool cleanUp = true) override;
    void removeAllChildren() override;

    void onEnter() override;
    void update(float dt) override;

protected:
    virtual void handlePressLogic(Touch* touch);
    virtual void handleMoveLogic(Touch* touch);
    virtual void handleReleaseLogic(Touch* touch);
    // Moves the container with the finger, along the view's direction, and remembers that for the glide.
    void dragBy(Vec2 delta);
    void scrollTo(Vec2 position, float seconds, bool attenuated);

    void onSizeChanged() override;
    void onTouch(TouchEventType type, Touch* touch) override;
    bool interceptTouch(TouchEventType type, Touch* touch) override;

private:
    struct Move {
        Vec2 delta;
        double time;
    };
    struct Journey {
        Vec2 way;
        float seconds;
        bool attenuated;
        float elapsed = 0;
        float share = 0;
    };

    Vec2 placeAtPercentVertical(float percent) const;
    Vec2 alongDirection(Vec2 delta) const;
    Vec2 withinEnds(Vec2 position) const;
    bool isPastAnEnd() const { return withinEnds(inner->getPosition()) != inner->getPosition(); }
    void scrollBy(Vec2 delta);
    Vec2 releaseVelocity() const;
    bool springBack();
    void travel(float dt);

    Node* inner;
    Callback callback;
    Direction direction = Direction::Vertical;
    bool bounces = false;
    Size viewSize;

    std::optional<int> fingerId;
    bool dragging = false;
    double clock = 0;
    double firstMoveStart = 0;
    std::deque<Move> moves;
    Glide glide;
    std::optional<Journey> journey;
};

}  // namespace engine::ui

/*
 * Moves an inner container by finger, by glide and by timed journeys. Touches on the view and on
 * widgets inside it meet in interceptTouch, which follows one finger and hands it to the press,
 * move and release logic. dragBy records the latest moves, from which the release works out a
 * speed. After that update carries the container, with a journey going before a glide. All three
 * ways of moving end in scrollBy, which applies the ends and tells the listener; a press stops
 * both glide and journey.
 */
#include "Engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {
namespace {

// A finger on a widget inside has to go this far before it scrolls instead of clicking.
constexpr float kDragThreshold = 12;
constexpr float kOverpullShare = 0.5f;
constexpr float kSpringSeconds = 0.35f;

constexpr std::size_t kRememberedMoves = 6;
// A finger that has rested this long throws nothing.
constexpr double kRestSeconds = 0.1;
constexpr double kShortestThrow = 1.0 / 60;
// Points a second.
constexpr float kTopSpeed = 3000;
constexpr Glide::Numbers kGlide{.per = Glide::Per::Second, .friction = 0.3f, .brake = 0.025f, .stopSpeed = 30};

}  // namespace

ScrollView::ScrollView() : inner(Node::create()) {
    // The base version is named because this class's own addChild puts nodes into the inner
    // container, which cannot hold itself.
    Node::addChild(inner, 1);
    setClippingEnabled(true);
    setTouchEnabled(true);
}

void ScrollView::setInnerContainerSize(Size size) {
    const Size view = getContentSize();
    // How far the container's top lies above the view's, measured with the view height of the last
    // call, since the content size may already be the new one. In a view 400 high, a container of
    // 1000 at -600 gives 0, its top showing. Grown to 1200 it moves to -800, and the top still
    // shows.
    const float hiddenAbove = inner->getPositionY() + inner->getContentSize().height - viewSize.height;
    viewSize = view;
    inner->setContentSize({std::max(size.width, view.width), std::max(size.height, view.height)});
    const float y = view.height + hiddenAbove - inner->getContentSize().height;
    inner->setPosition(withinEnds({inner->getPositionX(), y}));
}

void ScrollView::onSizeChanged() {
    Layout::onSizeChanged();
    // The same size is applied again, because the view's new size changes both the least container
    // size and the ends.
    setInnerContainerSize(getInnerContainerSize());
}

void ScrollView::addChild(Node* child, int zOrder) { inner->addChild(child, zOrder); }

void ScrollView::removeChild(Node* child, bool cleanUp) { inner->removeChild(child, cleanUp); }

void ScrollView::removeAllChildren() { inner->removeAllChildren(); }

void ScrollView::onEnter() {
    Layout::onEnter();
    scheduleUpdate();
}

// A touch on the view itself takes the same path as one that a widget inside offers.
void ScrollView::onTouch(TouchEventType type, Touch* touch) { interceptTouch(type, touch); }

bool ScrollView::interceptTouch(TouchEventType type, Touch* touch) {
    if (type == TouchEventType::Began && !fingerId && isTouchEnabled()) {
        fingerId = touch->getID();
        dragging = false;
        handlePressLogic(touch);
    }
    // Other fingers are ignored, and a touch that has just begun is not claimed, so a widget
    // inside can still be clicked.
    if (fingerId != touch->getID() || type == TouchEventType::Began) return false;

    if (type == TouchEventType::Moved) {
        // Movement across the view's direction does not count. Once true it stays so for the whole
        // touch, and the returned value makes the widget under the finger give up its click.
        dragging |= alongDirection(touch->getLocation() - touch->getStartLocation()).length() > kDragThreshold;
        if (dragging) handleMoveLogic(touch);
    } else {
        // Let go first, so that the release logic runs with the view free for a new finger.
        fingerId.reset();
        handleReleaseLogic(touch);
    }
    return dragging;
}

void ScrollView::handlePressLogic(Touch*) {
    glide.stop();
    journey.reset();
    moves.clear();
    firstMoveStart = clock;
}

void ScrollView::handleMoveLogic(Touch* touch) {
    dragBy(convertToNodeSpace(touch->getLocation()) - convertToNodeSpace(touch->getPreviousLocation()));
}

void ScrollView::handleReleaseLogic(Touch*) {
    if (!springBack()) glide = Glide(releaseVelocity(), kGlide);
    moves.clear();
}

void ScrollView::dragBy(Vec2 delta) {
    delta = alongDirection(delta);
    if (moves.size() == kRememberedMoves) {
        // The dropped move ended when the next one began, so its time becomes the start of the
        // remembered stretch.
        firstMoveStart = moves.front().time;
        moves.pop_front();
    }
    // The finger's full way is remembered, though past an end the container follows at half of it:
    // 10 points of finger move it by 5.
    moves.push_back({delta, clock});
    scrollBy(isPastAnEnd() ? delta * kOverpullShare : delta);
}

Vec2 ScrollView::releaseVelocity() const {
    if (moves.empty() || clock - moves.back().time > kRestSeconds) return {};
    Vec2 way;
    for (const Move& move : moves) way += move.delta;
    // Moves adding up to 60 points over 0.1 seconds give 600 points a second. The clock advances
    // once an update, so moves within one frame may span no time at all; the least duration
    // prevents a division by zero.
    const Vec2 speed = way / static_cast<float>(std::max(moves.back().time - firstMoveStart, kShortestThrow));
    return speed.length() > kTopSpeed ? speed.normalized() * kTopSpeed : speed;
}

Vec2 ScrollView::alongDirection(Vec2 delta) const {
    const bool both = direction == Direction::Both;
    return {both || direction == Direction::Horizontal ? delta.x : 0,
            both || direction == Direction::Vertical ? delta.y : 0};
}

Vec2 ScrollView::withinEnds(Vec2 position) const {
    // Zero or negative, as the container is at least as large as the view. With 400 against 1000
    // the position runs from -600, the top or right end, to 0, the bottom or left end.
    const Size slack = getContentSize() - inner->getContentSize();
    return {std::min(std::max(position.x, slack.width), 0.f), std::min(std::max(position.y, slack.height), 0.f)};
}

void ScrollView::scrollBy(Vec2 delta) {
    const Vec2 wanted = inner->getPosition() + delta;
    const Vec2 reached = bounces ? wanted : withinEnds(wanted);
    inner->setPosition(reached);
    // Say -620 was wanted and -600 reached. If the listener now puts the container at -300, the
    // remaining -20 takes it to -320; if it leaves it alone, the clamp keeps it at -600.
    fire(callback, this, EventType::ContainerMoved);
    // If the listener has taken the container away from the end that stopped it, it goes the rest of its way.
    if (reached != wanted) inner->setPosition(withinEnds(inner->getPosition() + wanted - reached));
}

void ScrollView::scrollToPercentHorizontal(float percent, float seconds, bool attenuated) {
    // NaN or infinity would end up in the container's position, and later steps add to that
    // position.
    if (!std::isfinite(percent)) return;
    const float slack = getContentSize().width - inner->getContentSize().width;
    scrollTo({slack * percent / 100, inner->getPositionY()}, seconds, attenuated);
}

Vec2 ScrollView::placeAtPercentVertical(float percent) const {
    const float slack = getContentSize().height - inner->getContentSize().height;
    // The y axis points up, so the percentage is reversed. With a slack of -600, 0 gives -600, 25
    // gives -450 and 100 gives 0.
    return {inner->getPositionX(), slack * (1 - percent / 100)};
}

void ScrollView::scrollToPercentVertical(float percent, float seconds, bool attenuated) {
    scrollTo(placeAtPercentVertical(percent), seconds, attenuated);
}

void ScrollView::jumpToPercentVertical(float percent) {
    glide.stop();
    journey.reset();
    inner->setPosition(placeAtPercentVertical(percent));
}

void ScrollView::scrollTo(Vec2 position, float seconds, bool attenuated) {
    glide.stop();
    // The way is kept rather than the goal, so a container placed elsewhere meanwhile travels the
    // rest of the distance from there.
    journey = Journey{position - inner->getPosition(), seconds, attenuated};
}

bool ScrollView::springBack() {
    constexpr float kRounding = 0.01f;
    const Vec2 home = withinEnds(inner->getPosition());
    // Without a tolerance, a rounding error left by the last journey could count as past an end.
    if (home.distance(inner->getPosition()) < kRounding) return false;
    scrollTo(home, kSpringSeconds, true);
    return true;
}

void ScrollView::update(float dt) {
    clock += dt;
    if (journey) {
        travel(dt);
    } else if (glide.isGliding()) {
        const bool goesOn = glide.step(dt, [this](Vec2 way) {
            scrollBy(way);
            return isPastAnEnd();
        });
        // The listener may have sent the container on its way somewhere.
        if (!goesOn && !journey) springBack();
    }
}

void ScrollView::travel(float dt) {
    journey->elapsed += dt;
    // A duration of 0 takes the second branch and arrives at the next update, without dividing by
    // zero.
    const float left = journey->elapsed < journey->seconds ? 1 - journey->elapsed / journey->seconds : 0;
    // Attenuated, half the time covers 1 - 0.125 = 0.875 of the way.
    const float share = 1 - (journey->attenuated ? left * left * left : left);
    const Vec2 step = journey->way * (share - std::exchange(journey->share, share));
    // This has to come before scrollBy: its listener may start a new journey, which a later reset
    // would wipe out.
    if (left == 0) journey.reset();
    scrollBy(step);
}

}  // namespace engine::ui

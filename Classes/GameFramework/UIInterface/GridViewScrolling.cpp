// The grid under the finger, and moving by itself.
#include <algorithm>
#include <cmath>

#include "Classes/GameFramework/UIInterface/GridView.h"

using namespace engine;

namespace {

// Compared with the summed length of a touch's moves, not with its distance from the start: 6 out
// and 6 back make 12 and end the press.
constexpr float kClickDistance = 10;
constexpr float kLongPressSeconds = 0.5f;
constexpr float kBounceSeconds = 0.3f;
// The grid's glide loses this share of its speed before each frame's move, and stops after a move of no more than
// kStopSpeed.
constexpr float kFriction = 0.9f;
constexpr float kStopSpeed = 1;
// The same glide where friction comes after the move: it starts with a frame's friction taken, and stops once that
// leaves it no faster than a frame's friction of kStopSpeed. An end stops it at once.
constexpr ui::Glide::Numbers kGlide{
    .per = ui::Glide::Per::Frame, .friction = kFriction, .brake = 0, .stopSpeed = kFriction * kStopSpeed};
const char* const kLongPressKey = "updateClickStatus";
const char* const kInertiaKey = "decelerateScrolling";

// All grid views share it.
bool atFirstAutoScrollFrame = true;

}  // namespace

void GridView::setTouchEnabled(bool enabled) {
    removeTouchListener(std::exchange(touchListener, nullptr));
    if (!enabled) return;
    touchListener = TouchListener::create();
    touchListener->setSwallowTouches(true);
    touchListener->onTouchBegan = [this](Touch* touch) { return touchBegin(touch); };
    touchListener->onTouchMoved = [this](Touch* touch) { touchMove(touch); };
    touchListener->onTouchEnded = [this](Touch* touch) { touchEnd(touch); };
    touchListener->onTouchCancelled = [this](Touch* touch) { touchCancel(touch); };
    addTouchListener(touchListener);
}

Node* GridView::findItemAt(Vec2 world) const {
    for (Node* item : items)
        if (Rect(item->convertToWorldSpace({}), item->getContentSize()).contains(world)) return item;
    return nullptr;
}

bool GridView::touchBegin(Touch* touch) {
    longPressed = false;
    if (!isVisibleInTree() || !getViewRect().contains(touch->getLocation())) return false;

    // An item that another finger is holding would stay pressed for good.
    cancelPress();
    autoScrolling = false;
    touchedItem = findItemAt(touch->getLocation());
    movedDistance = 0;
    velocity = 0;
    glide.stop();
    dragStartPosition = alongAxis(container->getPosition());
    if (adapter && touchedItem) adapter->itemDown(touchedItem);
    scheduleOnce([this] { updateClickStatus(); }, kLongPressSeconds, kLongPressKey);
    return true;
}

void GridView::touchMove(Touch* touch) {
    // The last move alone, not an average. touchEnd turns it into the glide's first speed.
    velocity = alongAxis(touch->getDelta());
    // Outside the view the container stops following and settles as if released. That clears
    // dragging, so a finger that comes back reports SCROLL_BEGIN again.
    getViewRect().contains(touch->getLocation()) ? handleMoveLogic(touch) : handleReleaseLogic(touch);
    if (movedDistance > kClickDistance) return;
    movedDistance += touch->getDelta().length();
    if (movedDistance > kClickDistance) cancelPress();
}

void GridView::touchEnd(Touch* touch) {
    report(ScrollState::TOUCH_END);
    handleReleaseLogic(touch);
    unschedule(kLongPressKey);
    movedDistance = 0;

    // cancelPress clears touchedItem, so a finger that moved further than kClickDistance gets no
    // click. The reference keeps the item alive while the callbacks run, and the index is taken
    // before they can change the list.
    if (const RefPtr<Node> item = std::exchange(touchedItem, nullptr)) {
        const long index = indexOf(item);
        if (adapter) adapter->itemUp(item);
        longPressed ? fire(onItemLongClickEnd, index) : fire(onItemClick, this, index);
    }
    longPressed = false;
    if (!inertiaEnabled) return;
    // A last move of 20 starts the glide at 18.
    glide = ui::Glide(onAxis(velocity * kFriction), kGlide);
    schedule([this](float dt) { decelerateScrolling(dt); }, 0, kInertiaKey);
}

// Neither a click nor a glide follows. longPressed is cleared last because cancelPress reads it to
// send onItemLongClickEnd.
void GridView::touchCancel(Touch* touch) {
    report(ScrollState::TOUCH_END);
    handleReleaseLogic(touch);
    cancelPress();
    longPressed = false;
}

// Runs once the finger has held for kLongPressSeconds. Without an adapter the press stays an
// ordinary one, so letting go is a click.
void GridView::updateClickStatus() {
    const RefPtr<Node> item = touchedItem;
    if (!adapter || !item) return;
    adapter->itemLongClick(item);
    longPressed = true;
    fire(onItemLongClick, indexOf(item));
}

void GridView::cancelPress() {
    unschedule(kLongPressKey);
    const RefPtr<Node> item = std::exchange(touchedItem, nullptr);
    if (!item) return;
    if (adapter) adapter->itemCancel(item);
    if (longPressed) fire(onItemLongClickEnd, indexOf(item));
}

void GridView::handleMoveLogic(Touch* touch) {
    moveContainer(alongAxis(touch->getDelta()));
    report(std::exchange(dragging, true) ? ScrollState::SCROLLING : ScrollState::SCROLL_BEGIN);
}

void GridView::handleReleaseLogic(Touch*) {
    dragging = false;
    countAdjustDistance();
}

// The vertical offset is counted from the view's height: y 500 in a view 400 high is 100.
float GridView::getContentOffset() const {
    return isHorizontal() ? container->getPositionX() : container->getPositionY() - viewSize.height;
}

// The inverse of getContentOffset. It also puts the other axis back in place: x at 0, or y at the
// view's height.
void GridView::setContentOffset(float offset) {
    container->setPosition(Vec2(0, viewSize.height) + (isHorizontal() ? Vec2(offset, 0) : Vec2(0, offset)));
}

void GridView::stopScrolling() {
    unschedule(kInertiaKey);
    autoScrolling = false;
}

float GridView::getMaxOffset() const { return isHorizontal() ? lowerBound : upperBound - viewSize.height; }

void GridView::moveContainer(float distance) {
    if (scrollEnabled) setContentOffset(getContentOffset() + distance);
}

// Zero within the bounds, else the signed way back: with bounds -300 and 0, position 40 gives -40
// and position -320 gives 20. std::clamp needs lowerBound to be no greater than upperBound.
float GridView::distanceBackToBounds() const {
    const float position = alongAxis(container->getPosition());
    return std::clamp(position, lowerBound, upperBound) - position;
}

// To the nearer page boundary, counted from where the drag began.
float GridView::pageAdjustment() const {
    const int moved = static_cast<int>(alongAxis(container->getPosition()) - dragStartPosition);
    // A page size of 0 cannot divide. The result is then the whole way back to where the drag
    // began.
    const int intoPage = pageSize == 0 ? std::abs(moved) : std::abs(moved) % pageSize;
    if (intoPage == 0) return 0;
    // With pages of 100, a move of 130 gives -30, one of 170 gives 30, and one of -130 gives 30,
    // which is back to -100. Exactly half a page goes on to the next boundary.
    return (intoPage < pageSize / 2 ? -intoPage : pageSize - intoPage) * (moved < 0 ? -1 : 1);
}

// Getting back within the bounds comes before paging. A page adjustment of 0 still starts a
// scroll, which arrives and reports its end in its first frame.
void GridView::countAdjustDistance() {
    if (const float back = distanceBackToBounds(); back != 0) {
        startAutoScroll(back, kBounceSeconds);
    } else if (pagingEnabled) {
        startAutoScroll(pageAdjustment(), kBounceSeconds);
    }
}

// The callback's result tells the glide whether the container has passed an end. Once the glide is
// over, the container settles from wherever it stopped.
void GridView::decelerateScrolling(float dt) {
    const bool goesOn = glide.step(dt, [this](Vec2 way) {
        moveContainer(alongAxis(way));
        return distanceBackToBounds() != 0;
    });
    if (goesOn) return;
    unschedule(kInertiaKey);
    countAdjustDistance();
}

void GridView::startAutoScroll(float distance, float seconds) {
    // A scroll of no duration arrives in its first frame.
    constexpr float kInstant = 1e-6f;
    autoScrolling = true;
    autoScrollRemaining = distance;
    // A distance of 60 in 0.3 seconds is a speed of 200 a second.
    autoScrollSpeed = distance / std::max(seconds, kInstant);
}

void GridView::startRequestedScroll(const ScrollRequest& request) {
    const float end = request.toRightOrBottom ? getMaxOffset() : 0;
    // Jumps to the end opposite the target: 0 when the target is getMaxOffset(), and
    // getMaxOffset() when the target is 0.
    if (request.fromFarEnd) setContentOffset(getMaxOffset() - end);
    // A container that is past the end already stays there.
    const float distance = end - getContentOffset();
    // Going to the bottom raises the vertical offset, but going right lowers the horizontal one,
    // as the container moves left.
    const bool offsetGrows = request.toRightOrBottom != isHorizontal();
    startAutoScroll(offsetGrows ? std::max(distance, 0.f) : std::min(distance, 0.f), request.duration);
}

void GridView::autoScroll(float dt) {
    if (std::exchange(atFirstAutoScrollFrame, false)) report(ScrollState::AUTO_SCROLL_BEGIN);

    const float step = autoScrollSpeed * dt;
    const bool arrives = std::abs(step) >= std::abs(autoScrollRemaining);
    // The last frame moves just what is left, so a step of 20 with 10 to go does not overshoot.
    moveContainer(arrives ? autoScrollRemaining : step);
    autoScrollRemaining -= step;
    // Settled before the report, so that a scroll the listener starts on AUTO_SCROLL_END is not
    // switched off here.
    if (arrives) {
        autoScrolling = false;
        atFirstAutoScrollFrame = true;
    }
    report(arrives ? ScrollState::AUTO_SCROLL_END : ScrollState::AUTO_SCROLLING);
}

void GridView::update(float dt) {
    // Not every frame is drawn, and touches need the items in their places all the same.
    doLayout();
    if (pendingScroll) {
        // From a count of 0, two updates pass and the third starts the request, with a layout done
        // in each.
        if (pendingScrollFrames > 1) {
            pendingScrollFrames = 0;
            startRequestedScroll(*std::exchange(pendingScroll, std::nullopt));
        }
        ++pendingScrollFrames;
    }
    if (autoScrolling) autoScroll(dt);
}

void GridView::report(ScrollState state) { fire(scrollListener, state, getContentOffset()); }

/*
 * Drags a container sideways, lets it glide when the finger lifts, and reports each stage to a
 * delegate. Touches arrive in onTouch; the lift leads to release, which starts the glide or,
 * without a drag, reports its end at once. Drags, glides and animations all move the container
 * through setContentOffset, which reports each step but does not keep to the ends. Bringing the
 * content back inside is left to decelerate, once the glide is over.
 */
#include "Engine/ui/ReportingScrollView.h"

#include <algorithm>
#include <cmath>

#include "Engine/action/Actions.h"

namespace engine::ui {
namespace {

constexpr float kDragThreshold = 8;
constexpr float kAnimationSeconds = 0.25f;
// Speeds are in points a frame.
constexpr float kTopSpeed = 45;
constexpr float kFriction = 0.9f;
// An end stops the glide at once.
constexpr Glide::Numbers kGlide{.per = Glide::Per::Frame, .friction = kFriction, .brake = 0, .stopSpeed = 2};
const char* const kSlowKey = "ReportingScrollView::slow";

}  // namespace

bool ReportingScrollView::init(Size viewSize) {
    setContentSize(viewSize);
    setClippingEnabled(true);
    setTouchEnabled(true);
    container = Node::create();
    addChild(container);
    return true;
}

void ReportingScrollView::setContentOffset(Vec2 offset, bool animated) {
    if (!animated) {
        container->setPosition(offset);
        return report(&ScrollViewDelegate::scrollViewDidScroll);
    }
    // Each step adds just the share gained since the last one, so other movements meanwhile are
    // kept. With a way of 100, shares of 0.4 and then 0.7 add 40 and then 30. The last share sits
    // behind a shared pointer, so copies of the step go on counting from the same value.
    const auto step = [this, way = offset - getContentOffset(), done = std::make_shared<float>()](float share) {
        setContentOffset(getContentOffset() + way * (share - std::exchange(*done, share)));
    };
    container->runAction(act::then(act::eased(act::tween(kAnimationSeconds, step), ease::sineOut),
                                   [this] { report(&ScrollViewDelegate::scrollViewAnimatedScrollEnd); }));
}

void ReportingScrollView::onTouch(TouchEventType type, Touch* touch) {
    if (type == TouchEventType::Began) {
        speed = 0;
        unschedule(kSlowKey);
        // A resting finger makes no moves, so its speed has to fade by itself.
        schedule([this](float) { speed *= kFriction; }, 0, kSlowKey);
    } else if (type == TouchEventType::Moved) {
        // Once past the threshold the touch stays a drag, even if the finger comes back. The
        // distance covered before that is not made up for.
        dragging |= std::abs(touch->getLocation().x - touch->getStartLocation().x) > kDragThreshold;
        if (!dragging) return;
        // Both points are converted first, so the content keeps up with the finger in a scaled
        // view: at half size, 10 points on screen move it by 20.
        const float dx =
            convertToNodeSpace(touch->getLocation()).x - convertToNodeSpace(touch->getPreviousLocation()).x;
        speed = std::clamp(dx, -kTopSpeed, kTopSpeed);
        setContentOffset(getContentOffset() + Vec2(dx, 0));
    } else {
        release();
    }
}

void ReportingScrollView::release() {
    // The fading of the finger's speed and the glide share this key, so the first has to go before
    // the second starts.
    unschedule(kSlowKey);
    // The flag is cleared before anything is reported, so a delegate that asks isDragging on
    // hearing of the end gets false.
    if (std::exchange(dragging, false)) {
        glide = Glide({speed, 0}, kGlide);
        schedule([this](float dt) { decelerate(dt); }, 0, kSlowKey);
    } else {
        report(&ScrollViewDelegate::scrollViewDeaccelerateEnd);
    }
}

void ReportingScrollView::decelerate(float dt) {
    const bool goesOn = glide.step(dt, [this](Vec2 way) {
        setContentOffset(getContentOffset() + way);
        return withinEnds(getContentOffset().x) != getContentOffset().x;
    });
    if (goesOn) return;
    unschedule(kSlowKey);
    const Vec2 offset = getContentOffset();
    // A drag can leave the content past an end. The way back is animated, and its own end is
    // reported separately from that of the glide.
    if (const float inside = withinEnds(offset.x); inside != offset.x) setContentOffset({inside, offset.y}, true);
    report(&ScrollViewDelegate::scrollViewDeaccelerateEnd);
}

float ReportingScrollView::withinEnds(float offset) const {
    // With a view 300 wide and content 900 wide, offsets run from -600 to 0. Content narrower than
    // the view always gives 0, because the upper limit is applied last.
    return std::min(std::max(offset, getContentSize().width - container->getContentSize().width), 0.f);
}

void ReportingScrollView::report(void (ScrollViewDelegate::*event)(ReportingScrollView*)) {
    if (delegate) (delegate->*event)(this);
}

}  // namespace engine::ui

/*
 * Turns the scroll view's own events into calls to the delegate. A press and each move of the
 * container are passed on as they come, while a release starts a poll that reports the end once
 * the view no longer scrolls by itself.
 */
#include "Classes/Promotion/CustomEventScrollView.h"

using namespace engine;

namespace {

constexpr const char* kPollKey = "checkScrollEnd";
constexpr float kPollSeconds = 1.f / 60;

}  // namespace

CustomEventScrollView* CustomEventScrollView::create(Size size) { return make<CustomEventScrollView>(size); }

bool CustomEventScrollView::init(Size size) {
    if (!ScrollView::init()) return false;
    setContentSize(size);
    setIgnoreAnchorPointForPosition(false);
    // Qualified, because this class's own addEventListener does nothing.
    ScrollView::addEventListener([this](Ref*, EventType event) { scrollViewCallback(event); });
    return true;
}

void CustomEventScrollView::scrollViewCallback(EventType event) {
    if (delegate && event == EventType::ContainerMoved) delegate->onScrollViewScrolling();
}

void CustomEventScrollView::handlePressLogic(Touch* touch) {
    // Otherwise the poll of an earlier release could report an end in the middle of this press.
    unschedule(kPollKey);
    if (delegate) delegate->onScrollViewtouchBegin();
    ScrollView::handlePressLogic(touch);
}

void CustomEventScrollView::handleReleaseLogic(Touch* touch) {
    ScrollView::handleReleaseLogic(touch);
    if (delegate) schedule([this](float) { checkScrollEnd(); }, kPollSeconds, kPollKey);
}

void CustomEventScrollView::checkScrollEnd() {
    if (isAutoScrolling()) return;
    // Stops the poll before the report, so that one release gives one end.
    unschedule(kPollKey);
    if (delegate) delegate->onScrollViewTouchEnd();
}

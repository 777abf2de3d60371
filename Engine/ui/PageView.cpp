/*
 * Lays pages in a row, one view width apart, and scrolls by whole pages. A release goes through
 * scrollToPage, which starts the base class's timed scroll and records the new index at once.
 * placePages uses that index to put the container back after a change of pages or size.
 */
#include "Engine/ui/PageView.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

PageView::PageView() {
    setDirection(Direction::Horizontal);
    setBounceEnabled(true);
}

void PageView::addPage(Node* page) {
    addChild(page, 0);
    placePages();
}

void PageView::removeAllPages() {
    removeAllChildren();
    current = 0;
    placePages();
}

void PageView::onSizeChanged() {
    ScrollView::onSizeChanged();
    placePages();
}

void PageView::placePages() {
    const Size size = getContentSize();
    float x = 0;
    for (Node* page : getInnerContainer()->getChildren()) {
        page->setAnchorPoint({});
        page->setPosition(x, 0);
        x += size.width;
    }
    setInnerContainerSize({x, size.height});
    getInnerContainer()->setPosition(-current * size.width, 0);
}

void PageView::scrollToPage(int index) {
    constexpr float kTurnSeconds = 0.45f;
    if (index < 0 || index >= getPageCount()) return;
    scrollTo({-index * getContentSize().width, 0}, kTurnSeconds, true);
    if (std::exchange(current, index) != index) fire(turnCallback);
}

void PageView::handleReleaseLogic(Touch* touch) {
    // Without pages the clamp below would get -1 as its upper bound, under its lower bound of 0.
    if (getPageCount() == 0) return ScrollView::handleReleaseLogic(touch);
    const float dragged = convertToNodeSpace(touch->getLocation()).x - convertToNodeSpace(touch->getStartLocation()).x;
    const bool turns = std::abs(dragged) >= threshold.value_or(getContentSize().width / 2);
    // In a view 600 wide with no threshold set, a drag of -320 from page 1 goes to page 2, and one
    // of -200 returns to page 1.
    scrollToPage(turns ? std::clamp(current + (dragged < 0 ? 1 : -1), 0, getPageCount() - 1) : current);
}

}  // namespace engine::ui

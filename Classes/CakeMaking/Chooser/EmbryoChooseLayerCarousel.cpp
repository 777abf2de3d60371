// The chooser's carousel. It holds every kind of the cake table three times over, in id order, and jumps back by
// one round near either end.
#include <algorithm>
#include <cmath>

#include "Classes/CakeMaking/Chooser/EmbryoChooseLayer.h"
#include "Classes/CakeMaking/Chooser/EmbryoItem.h"
#include "Classes/GameData/CakeDataManager.h"
#include "Classes/KivraFramework/Screen.h"

using namespace engine;
using kivraFramework::SCREEN_SIZE;

namespace {

constexpr int kRounds = 3;
constexpr float kHeight = 400;

// How a cake looks at the screen's edge.
constexpr float kEdgeShrink = 0.5f;
constexpr float kEdgeRise = 120;

// Positive to the right of the middle of the screen, so sliding the content by the negated value
// centres the cell.
float offCentre(const Node* cell) { return cell->getWorldPosition().x - SCREEN_SIZE.width / 2; }

std::vector<CakeDataInfo*> kinds() { return CakeDataManager::getInstance()->getAllCakeInfo(); }

// Its place in one round of the carousel.
int placeOf(int cakeId) {
    const auto all = kinds();
    // An id that is not in the table gives the number of kinds, one past the last place.
    return static_cast<int>(std::ranges::find(all, cakeId, &CakeDataInfo::get_cakeID) - all.begin());
}

}  // namespace

void EmbryoChooseLayer::initScrollView() {
    Node* panel = view("cake_panel");
    scrollView = ui::ReportingScrollView::create({SCREEN_SIZE.width, kHeight});
    scrollView->setDelegate(this);
    scrollView->setAnchorPoint({});
    // Centres the screen-wide view on the panel, whatever the panel's width: with a panel of 1000
    // on a screen of 1200 it starts at -100.
    scrollView->setPosition((panel->getContentSize().width - SCREEN_SIZE.width) / 2, kCakesY);
    panel->addChild(scrollView, kTopZOrder);

    Node* cells = scrollView->getContainer();
    const auto all = kinds();
    const int count = static_cast<int>(all.size()) * kRounds;
    for (int i = 0; i < count; ++i) {
        EmbryoItem* cell = EmbryoItem::create(all[i % all.size()]->get_cakeID());
        // A cell that cannot be made leaves its slot empty. The others keep their places, because
        // positions and total width go by i and count, and so the rounds stay equally long.
        if (!cell) continue;
        const float width = cell->getContentSize().width;
        // Cells are anchored at half their width, hence the extra half: with a width of 200, cell
        // 3 is centred at 700.
        cell->setPosition(width * (i + 0.5f), 0);
        cells->addChild(cell);
        cells->setContentSize({width * count, kHeight});
    }
    calcEmbryoPositionAndScales();
}

// Brings the latest researched cake to the middle. Which cake starts there depends on the screen's width.
void EmbryoChooseLayer::adjustPositionOnEnter() {
    // This also sets selectedItem, which the distance below is counted from. Its slide to the
    // centre and the one below are meant to add up.
    autoAdjustPosition();
    const auto researched = CakeDataManager::getInstance()->getResearchedCakes();
    if (researched.empty() || !selectedItem) return;

    // If the latest cake has place 5 and the middle one place 2, the content moves three page
    // steps to the left.
    const int pagesAhead = placeOf(researched.back()->get_cakeID()) - placeOf(selectedItem->getCakeId());
    slideBy(-pagesAhead * kPageStep);
}

void EmbryoChooseLayer::resetContentOffsetIfNeeded() {
    Node* cells = scrollView->getContainer();
    const float width = cells->getContentSize().width;
    const float round = width / kRounds;
    // The rounds look alike, so a shift by one round goes unnoticed. With rounds of 2000 the
    // content is 6000 wide: a position of 5 becomes -2000, and -4100 becomes -2100.
    if (cells->getPositionX() > 0) {
        cells->setPositionX(-round);
    } else if (cells->getPositionX() < round - width) {
        cells->setPositionX(cells->getPositionX() + round);
    }
}

void EmbryoChooseLayer::calcEmbryoPositionAndScales() {
    // The jump comes first, because it moves the cells and the scales below depend on where they
    // are on the screen.
    resetContentOffsetIfNeeded();
    for (Node* cell : scrollView->getContainer()->getChildren()) {
        // 0 in the middle and 1 at the screen's edge. Halfway out, at 0.5, a cell has scale 0.75
        // and is raised by 60.
        const float toEdge = std::abs(offCentre(cell)) / (SCREEN_SIZE.width / 2);
        cell->setScale(1 - kEdgeShrink * toEdge);
        cell->setPositionY(kEdgeRise * toEdge);
    }
}

void EmbryoChooseLayer::selectNearestItem() {
    const auto cells = scrollView->getContainer()->getChildren();
    const auto nearest = std::ranges::min_element(cells, {}, [](Node* cell) { return std::abs(offCentre(cell)); });
    // The cast holds because initScrollView puts nothing but EmbryoItems into the container. With
    // no cells the selection stays as it was.
    if (nearest != cells.end()) selectedItem = static_cast<EmbryoItem*>(nearest->get());
    updateUIStatus();
}

void EmbryoChooseLayer::autoAdjustPosition() {
    selectNearestItem();
    if (selectedItem) slideBy(-offCentre(selectedItem));
}

void EmbryoChooseLayer::slideBy(float distance) {
    // Counts the animated scrolls begun here; scrollViewAnimatedScrollEnd counts them down to
    // learn when the carousel is at rest.
    ++runningSlides;
    scrollView->setContentOffset(scrollView->getContentOffset() + Vec2(distance, 0), true);
}

void EmbryoChooseLayer::turnPage(int direction) {
    // Direction 1 moves the content to the left and so brings up the next cake; -1 brings up the
    // one before.
    slideBy(-direction * kPageStep);
    onEmbryoStartMove();
}

void EmbryoChooseLayer::scrollViewDidScroll(ui::ReportingScrollView*) {
    // A slide also ends up here, but it does not lock the buttons by itself. That is why turnPage
    // calls onEmbryoStartMove on its own.
    if (scrollView->isDragging()) onEmbryoStartMove();
    calcEmbryoPositionAndScales();
}

void EmbryoChooseLayer::scrollViewDeaccelerateEnd(ui::ReportingScrollView*) { autoAdjustPosition(); }

void EmbryoChooseLayer::scrollViewAnimatedScrollEnd(ui::ReportingScrollView*) {
    constexpr float kCentred = 0.5f;
    // The floor keeps the count from going below zero if more ends are reported than slides were
    // begun.
    runningSlides = std::max(runningSlides - 1, 0);
    onEmbryoEndMove();
    selectNearestItem();
    // Slides that overlap add up, and one that jumps back a round loses a little, so the last may end off centre.
    const bool atRest = runningSlides == 0 && !scrollView->isDragging();
    // The tolerance of half a point ends the chain: a correction that lands a fraction off does
    // not start another one.
    if (atRest && selectedItem && std::abs(offCentre(selectedItem)) > kCentred) autoAdjustPosition();
}

void EmbryoChooseLayer::onEmbryoStartMove() {
    for (const char* name : {"btn_backpage", "btn_nextpage"}) view<ui::Widget>(name)->setTouchEnabled(false);
    for (const char* name : {"insufficient", "Text_research"}) view(name)->setVisible(false);
}

void EmbryoChooseLayer::onEmbryoEndMove() {
    for (const char* name : {"btn_backpage", "btn_nextpage"}) view<ui::Widget>(name)->setTouchEnabled(true);
}

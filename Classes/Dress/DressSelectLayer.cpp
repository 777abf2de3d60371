/*
 * Builds one cell for each item and shows them in a scrolling grid, whose taps and scroll stops
 * come back through two callbacks. currentSort links the parts: refreshData sets it first, then
 * buidIcon derives the adapter's key from it, and the scroll position is saved and restored under
 * it. A tap is reported to onItemSelected by cell number, which matches the item's place in the
 * list.
 */
#include "Classes/Dress/DressSelectLayer.h"

#include <algorithm>

#include "Classes/Dress/DressAdapter.h"
#include "Classes/GameData/PropManager.h"
#include "Engine/layout/LayoutLoader.h"
#include "Engine/render/Sprite.h"
#include "Engine/ui/Text.h"

using namespace engine;

namespace {

constexpr Size kCellSize{175, 175};
constexpr float kEndMargin = 10;
constexpr float kCellGap = 20;
constexpr float kBackgroundY = -20;

void showPrice(Node* label, bool show, int price) {
    label->setVisible(show);
    label->find<ui::Text>("price")->setString(std::to_string(price));
}

void showTerms(Node* layout, const Prop& item) {
    // An owned item takes 0 in place of its way. That hides all three labels as long as none of
    // the Prop constants compared below is 0.
    const int way = item.getIsOwned() ? 0 : item.getApproachWay();
    showPrice(layout->findByName("price_label_coin"), way == Prop::kForCoins, item.getGold());
    showPrice(layout->findByName("price_label_jewel"), way == Prop::kForDiamonds, item.getDiamond());
    layout->findByName("getfree_label")->setVisible(way == Prop::kAsGift);
}

Node* makeCell(const Prop& item) {
    Node* cell = Node::create();
    cell->setContentSize(kCellSize);
    Node* layout = LayoutLoader::createNode("csb/deco_cake_icon.csb");
    // Without its layout the item still gets a blank cell, so the cells after it keep the numbers
    // that match their items.
    if (!layout) return cell;

    layout->setPosition(kCellSize.middle());
    cell->addChild(layout, 0, std::to_string(item.getId()));
    layout->find<Sprite>("icon")->setTexture(item.getIcon());
    layout->findByName("amount")->setVisible(false);
    showTerms(layout, item);

    if (Sprite* background = Sprite::create("ui_public/dress/star_bg.png")) {
        background->setPosition(layout->getContentSize().width / 2, kBackgroundY);
        cell->addChild(background, -1);
    }
    return cell;
}

}  // namespace

bool DressSelectLayer::init(Size size) {
    if (!Layer::init()) return false;
    setContentSize(size);

    gridView = GridView::create(size);
    gridView->setMarginTop(kEndMargin);
    gridView->setMarginBottom(kEndMargin);
    gridView->setVSpace(kCellGap);
    gridView->setDirection(GridView::Direction::VERTICAL, 1);
    gridView->setAnchorPoint({});
    gridView->refresh();
    addChild(gridView, 1);

    gridView->setOnItemClick(std::bind_front(&DressSelectLayer::onGridItemClicked, this));
    gridView->setScrollCallback(std::bind_front(&DressSelectLayer::onScrollCallBack, this));
    adapter = DressAdapter::create(gridView, "", "ui_public/public/select_light.png");
    return true;
}

void DressSelectLayer::refreshData(const std::vector<Prop*>& items) {
    // front() below needs at least one item.
    if (items.empty()) return;
    currentSort = items.front()->getSort();
    buidIcon(items);
    gridView->refresh();
    // The last list may still be gliding or bouncing, and would carry this one along.
    gridView->stopScrolling();
    // Comes after refresh, so that the offset applies to the new cells. A sort that was never
    // scrolled has no entry yet; the lookup creates one at 0.
    gridView->setContentOffset(savedOffsets[currentSort]);
}

void DressSelectLayer::buidIcon(const std::vector<Prop*>& items) {
    std::vector<Node*> cells;
    for (const Prop* item : items) cells.push_back(makeCell(*item));
    adapter->setData(cells, PropManager::getPropNameBySort(currentSort));
}

void DressSelectLayer::onGridItemClicked(GridView* /*grid*/, long index) {
    fire(onItemSelected, static_cast<int>(index));
    // The light moves to the tapped cell whether or not the item was owned or bought.
    adapter->setChoose(index);
}

void DressSelectLayer::onScrollCallBack(GridView::ScrollState state, float offset) {
    // Saved only when a glide or a touch ends. An offset pulled past an end is brought back into
    // range: with a maximum of 300, 340 is kept as 300 and -20 as 0.
    if (state == GridView::ScrollState::AUTO_SCROLL_END || state == GridView::ScrollState::TOUCH_END)
        savedOffsets[currentSort] = std::max(0.f, std::min(offset, gridView->getMaxOffset()));
}

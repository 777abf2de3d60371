/*
 * Builds the cards of one page and reports taps on them. createCakes() asks createCard() for each
 * cake and sets the card in an even grid, and the card's tag carries the cake's id until
 * onWidgetClick() passes it to the delegate.
 */
#include "Classes/Decoration/Album/PageItem.h"

#include "Classes/Decoration/Album/EvenGrid.h"
#include "Classes/Decoration/Album/PageItemDelegate.h"
#include "Classes/GameData/CakeDataManager.h"
#include "Classes/GameData/DayCount.h"
#include "Classes/KivraFramework/Util/CSUtil.h"
#include "Engine/render/Sprite.h"
#include "Engine/ui/Text.h"

using namespace engine;

PageItem* PageItem::create(Size size, const std::vector<int>& cakeIds) { return make<PageItem>(size, cakeIds); }

bool PageItem::init(Size size, const std::vector<int>& cakeIds) {
    if (!Layout::init()) return false;
    setClippingEnabled(true);
    // The grid is worked out from this size, so it must be set before the cards are made.
    setContentSize(size);
    createCakes(cakeIds);
    return true;
}

void PageItem::createCakes(const std::vector<int>& cakeIds) {
    const EvenGrid grid{getContentSize(), kColumns, kRows};
    for (std::size_t index = 0; index < cakeIds.size(); ++index) {
        Widget* card = createCard(cakeIds[index]);
        // The index still moves on, so a cake without a card leaves its cell empty.
        if (!card) continue;
        // On a page of 700 by 450 with cards of 200 by 150, the gaps are 100 and 50, and index 2
        // comes to (200, 125). A fifth card would lie below the page and be clipped, so the caller
        // passes no more than kColumns * kRows ids.
        card->setPosition(grid.middleOf(index, card->getContentSize()));
        addChild(card);
    }
}

ui::Widget* PageItem::createCard(int cakeId) {
    const CakeDataInfo* cake = CakeDataManager::getInstance()->getCakelInfo(cakeId);
    auto* card = CSUtil::findViewByName<Widget*>(CSUtil::createNode("makecake_procedure_icon.csb"), "Panel_main");
    if (!cake || !card) return nullptr;

    // The card has to leave its layout's root before createCakes() can add it to the page.
    card->removeFromParent(false);
    card->setTag(cakeId);
    card->find<Sprite>("icon_cake")->setTexture(cake->get_cakeIcon());
    card->find<ui::Text>("title")->setString(cake->get_name());

    // A cake with unlock day 5 is locked on day 4 and open on day 5.
    const bool locked = cake->get_unlockDay() > DayCount::getInstance()->get();
    card->findByName("Panel_lock")->setVisible(locked);
    card->find<ui::Text>("Text_day_lock")->setString(std::to_string(cake->get_unlockDay()));
    card->setTouchEnabled(!locked);
    CSUtil::setClickForWidgets(card, std::bind_front(&PageItem::onWidgetClick, this));
    return card;
}

void PageItem::onWidgetClick(Ref* sender, TouchEventType type) {
    auto* widget = static_cast<Widget*>(sender);
    // Only the card itself is tagged with a cake's id here, so the receiver checks which widget
    // was tapped before it uses the number.
    if (type == TouchEventType::Ended && delegate) delegate->onPageItemClick(widget, widget->getTag());
}

/*
 * Draws one cell from the item's stock, its prices and the order, and carries out its purchase.
 * The count is not kept here: updateView asks DecorateDataManager for it each time, so a change of
 * stock shows only after another call. A selection either finds the item in stock or goes on to
 * buyItem, which starts a video, pays at once or leaves the same purchase to the exchange popup.
 * The reward for a video arrives later through the delegate call, for which the cell is registered
 * between onEnter and onExit.
 */
#include "Classes/Decoration/DecorateItemView.h"

#include <algorithm>

#include "Classes/GameData/CakeDataManager.h"
#include "Classes/GameData/CurrencyManager.h"
#include "Classes/GameData/DecorateDataManager.h"
#include "Classes/KivraFramework/Util/CSUtil.h"
#include "Classes/KivraFramework/Util/StringHelper.h"
#include "Classes/Rewards/BVRewardManager.h"
#include "Classes/Rewards/ExchangePopup.h"
#include "Engine/core/Log.h"
#include "Engine/layout/ActionTimeline.h"
#include "Engine/render/Sprite.h"
#include "Engine/ui/Text.h"

using namespace engine;

namespace {

void addOneToStock(int id) { DecorateDataManager::getInstance()->updateCurrentDecorateItemCount(id, +1); }

bool isOrdered(int id) {
    const TaskResult* order = CakeDataManager::getInstance()->getCurrentUserRequirement();
    return order && std::ranges::count(order->decorations, id) > 0;
}

void showPrice(Node* label, int price, bool show) {
    label->setVisible(show);
    label->find<ui::Text>("price")->setString(std::to_string(price));
}

}  // namespace

DecorateItemView* DecorateItemView::create(int cakeId, DecorateInfo* info) {
    return make<DecorateItemView>(cakeId, info);
}

bool DecorateItemView::init(int /*cakeId*/, DecorateInfo* item) {
    if (!Node::init()) return false;
    // Has to be set before updateView, which reads the item through it.
    info = item;
    setAnchorPoint(kAnchorMiddle);
    updateView();
    return true;
}

void DecorateItemView::onEnter() {
    Node::onEnter();
    BVRewardManager::getInstance()->addDelegate(this);
}

void DecorateItemView::onExit() {
    // Undoes the registration from onEnter, so that the manager does not go on calling a cell that
    // has left the scene.
    BVRewardManager::getInstance()->removeDelegate(this);
    Node::onExit();
}

void DecorateItemView::createRootNode() {
    rootNode = CSUtil::createNode("deco_cake_icon.csb");
    addChild(rootNode);
    if (ActionTimeline* timeline = CSUtil::createActionTimeLine(rootNode)) timeline->play("default", true);
}

int DecorateItemView::getOwnedCount() const {
    return DecorateDataManager::getInstance()->getCurrentDecorateItemCount(info->get_id());
}

void DecorateItemView::updateView() {
    if (!rootNode) createRootNode();
    // DecorateCoach reads the item's id from this tag, so it is set before the early return below.
    setTag(info->get_id());
    Node* panel = CSUtil::findViewByName(rootNode, "Panel_icon");
    if (!panel) return;
    setContentSize(panel->getContentSize());
    rootNode->setPosition(getContentSize().middle());
    panel->find<Sprite>("icon")->setTexture(info->get_decorateIcon());
    panel->findByName("demand_hint")->setVisible(isOrdered(info->get_id()));

    const int count = getOwnedCount();
    auto* amount = panel->find<ui::Text>("amount");
    amount->setString("/" + std::to_string(count));
    amount->setVisible(count > 0);

    // With none owned and a price of 5 diamonds, the cell shows the free label if a video is ready
    // and otherwise the 5. With two owned it shows "/2" and no price.
    const bool forDiamonds = count < 1 && info->get_diamond() > 0;
    const bool forVideo = forDiamonds && canShowVideoLock();
    showPrice(panel->findByName("price_label_coin"), info->get_gold(), count < 1 && info->get_gold() > 0);
    showPrice(panel->findByName("price_label_jewel"), info->get_diamond(), forDiamonds && !forVideo);
    panel->findByName("getfree_label")->setVisible(forVideo);
}

bool DecorateItemView::canShowVideoLock() const { return BVRewardManager::getInstance()->getRewardAvailable(); }

bool DecorateItemView::select(bool buy) {
    // Selecting does not take the item out of the stock; it only makes sure that there is one.
    if (buy || getOwnedCount() < 1) return buyItem();
    updateView();
    return true;
}

bool DecorateItemView::buyItem() {
    const int id = info->get_id();
    const Currency currency = info->get_diamond() > 0 ? Currency::DIAMOND : Currency::GOLD;
    if (currency == Currency::DIAMOND && canShowVideoLock()) {
        // The id goes out as the name of the reward, and onRewardAdsPlayed knows the item by it.
        // Nothing has been gained yet, hence the false.
        BVRewardManager::getInstance()->showRewardAd(std::to_string(id));
        return false;
    }

    // The panel may have moved on by the time that the exchange closes.
    const int price = std::max(info->get_diamond(), info->get_gold());
    // The purchase can run now or when the popup calls it. It holds its values by copy and the
    // cell only weakly, so the stock still grows if the cell has gone by then.
    const auto purchase = [id, currency, price, cell = WeakRef(this)] {
        if (!CurrencyManager::getInstance()->updateCurrency(currency, -price, false)) return false;
        addOneToStock(id);
        if (cell) cell->updateView();
        return true;
    };
    if (purchase()) return true;
    // Too little gold opens the exchange, which is handed the same purchase. Too few diamonds just
    // gives false.
    if (currency == Currency::GOLD) ExchangePopup::show(price, purchase, true);
    return false;
}

void DecorateItemView::onRewardAdsPlayed(const std::string&, int, bool skipped, const std::string& rewardName, int) {
    logDebug("onRewardAdsPlayed----------{}", rewardName);
    logDebug("onRewardAdsPlayed  info ID ----------{}", info->get_id());
    // The reward is matched by id because several cells listen at once: the name "42" adds to the
    // stock only in the cell whose item is 42, and a skipped video adds nothing.
    if (!skipped && StringHelper::toInt(rewardName) == info->get_id()) addOneToStock(info->get_id());
}

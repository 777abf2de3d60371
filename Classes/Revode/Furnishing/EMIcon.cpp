/*
 * Builds the tile from its CSB layout and turns clicks on it into a choice or a purchase. What
 * depends on the star level is set once in initWithCfg, while refresh() can be run again to follow
 * ownership and the current choice. Picking an owned variant goes straight to changeEM. A purchase
 * passes from buy() through confirmPurchase() to deliver(), which works without the tile. Both
 * paths end by calling onSelected, so that whoever holds the tiles can update the others.
 */
#include "Classes/Revode/Furnishing/EMIcon.h"

#include "Classes/GameData/LevelManager.h"
#include "Classes/KivraFramework/BVAudioUtil.h"
#include "Classes/KivraFramework/CrossPlatformAPI/analytics/BVAnalysis.h"
#include "Classes/Revode/Furnishing/RevodeManager.h"
#include "Classes/Rewards/ExchangePopup.h"
#include "Classes/Rewards/PopupCostConfirm.h"
#include "Engine/render/Sprite.h"
#include "Engine/ui/Text.h"

using namespace engine;

namespace {

// changeEM comes last and may decline to swap the element. The variant is then still owned and its
// hearts are still granted.
void deliver(EMConfig* variant, Currency paidIn) {
    variant->setOwned();
    LevelManager::getInstance()->addHearts(variant->getHearts());
    if (paidIn == Currency::GOLD) BVAnalysis::getInstance()->sendEvent("house_deco_buy", "");
    RevodeManager::getInstance()->changeEM(variant);
}

}  // namespace

EMIcon* EMIcon::create(EMConfig* variant) {
    return makeWith<EMIcon>([variant](EMIcon& tile) { return tile.initWithCfg(variant); });
}

bool EMIcon::initWithCfg(EMConfig* variant) {
    if (!initWithCSBFile("csb/decorate_icon.csb") || !rootNode) return false;
    config = variant;

    const Size size = view("option_bg_p")->getContentSize();
    rootNode->setContentSize(size);
    setContentSize(size);
    view<Sprite>("decorate_icon")->setTexture(config->getIconPath());
    view("Panel_love")->find<ui::Text>("Text_number")->setString("+" + std::to_string(config->getHearts()));

    // At star level 3 a variant with limit 3 is on offer, and one with limit 4 is locked. Locked
    // tiles skip showOffer, so their buttons get no listeners.
    if (LevelManager::getInstance()->getStarLevel() < config->getLimit()) {
        setShown("Panel_buy", false);
        setShown("Panel_select", false);
    } else {
        showOffer();
    }
    refresh();
    return true;
}

void EMIcon::showOffer() {
    for (const char* lockPart : {"option_bg_p", "btn_lock", "Text_unlock"}) setShown(lockPart, false);
    setShown("Panel_select", config->getOwned());
    setShown("Panel_love", config->getHearts() != 0);

    const bool forCoins = config->getApproach() == EMConfig::kForCoins;
    const int price = forCoins ? config->getGold() : config->getDiamond();
    view("Panel_buy")->find<ui::Text>("Text_number")->setString(std::to_string(price));
    view<Sprite>("coin_icon")->setTexture(currencyIcon(forCoins ? Currency::GOLD : Currency::DIAMOND));

    for (const char* button : {"btn_buy", "btn_select"})
        view<ui::Widget>(button)->addClickEventListener([this](Ref* sender) { onButtonClicked(sender); });
}

// For a variant not yet owned this changes only the marks, and leaves the price and lock as
// initWithCfg set them. The variant in use is recognised by pointer, so config must be the
// manager's own object, not a copy.
void EMIcon::refresh() {
    const bool owned = config->getOwned();
    const bool inUse = owned && RevodeManager::getInstance()->getSelectedEMCfg(config->getKind()) == config;
    for (const char* mark : {"option_bg_s", "light_1", "Completed"}) setShown(mark, inUse);
    setShown("option_bg_d", !inUse);
    if (owned) {
        setShown("Panel_buy", false);
        setShown("Panel_love", false);
        setShown("Panel_select", !inUse);
    }
}

void EMIcon::onButtonClicked(Ref* sender) {
    const std::string& name = static_cast<Node*>(sender)->getName();
    if (name == "btn_select") {
        select();
    } else if (name == "btn_buy") {
        buy();
    }
}

// The choice is changed before the callback runs, because tiles refreshed by the callback ask the
// manager which variant is in use.
void EMIcon::select() {
    RevodeManager::getInstance()->changeEM(config);
    if (onSelected) playSound("sounds/ui/pay_to_unlock.mp3");
    fire(onSelected, config);
}

void EMIcon::buy() {
    if (config->getOwned()) return;

    const CurrencyManager* purse = CurrencyManager::getInstance();
    if (config->getApproach() == EMConfig::kForCoins) {
        // Holding exactly the price is enough: 500 coins against a price of 500 lead to the
        // confirmation, 499 to the exchange popup.
        if (purse->getGold() < config->getGold()) {
            ExchangePopup::show(config->getGold(), {}, true);
        } else {
            confirmPurchase(Currency::GOLD, config->getGold());
        }
    } else if (config->getApproach() == EMConfig::kForDiamonds) {
        if (purse->getDiamond() < config->getDiamond()) {
            CurrencyManager::showShortage(Currency::DIAMOND);
        } else {
            confirmPurchase(Currency::DIAMOND, config->getDiamond());
        }
    }
}

void EMIcon::confirmPurchase(Currency currency, int price) {
    PopupCostConfirm* confirmation = PopupCostConfirm::show(currency, price);
    if (!confirmation) return;

    // What is paid for is delivered, even if the tray has been refilled and this tile is gone by then.
    confirmation->setOnPopupEventFuction(
        [tile = WeakRef<EMIcon>(this), variant = config, report = onSelected, currency](PopupEvent event) {
            if (event != PopupEvent::CONFIRM) return;
            // Delivery precedes the report, so that listeners already see the variant as owned.
            deliver(variant, currency);
            fire(report, variant);
            if (tile) tile->refresh();
        });
}

/*
 * Sells coins for diamonds in a popup. Callers come through show, or through payOrOffer, which
 * first tries to take the price from the wallet; show works out the coins to buy and refuses what
 * the player's diamonds cannot cover. The popup keeps only the diamond count, and both the label
 * and the payout multiply it back into coins, so the player gets the rounded-up amount.
 */
#include "Classes/Rewards/ExchangePopup.h"

#include "Classes/GameData/CurrencyManager.h"
#include "Classes/KivraFramework/BVAudioUtil.h"
#include "Classes/KivraFramework/CrossPlatformAPI/ads/BVAdsManager.h"
#include "Engine/scene/Director.h"
#include "Engine/ui/Text.h"

using namespace engine;

namespace {

constexpr const char* kName = "ExchangePopup";

// Rounds up, for coins of at least 1: 60 coins cost (60 - 1) / 60 + 1 = 1 diamond and 61 cost 2.
// For 0 it would still give 1, so callers rule that out first.
std::int64_t diamondsFor(std::int64_t coins) { return (coins - 1) / ExchangePopup::kCoinsPerDiamond + 1; }

}  // namespace

void ExchangePopup::show(int price, std::function<void()> onClosed, bool shortfallOnly) {
    const auto* wallet = CurrencyManager::getInstance();
    const std::int64_t held = shortfallOnly ? wallet->getGold() : 0;
    if (price <= held) return;

    // With a price of 200 and 75 coins held, 125 are missing, which takes 3 diamonds and brings
    // 180 coins.
    if (diamondsFor(price - held) > wallet->getDiamond()) {
        CurrencyManager::showShortage(shortfallOnly ? Currency::GOLD : Currency::DIAMOND);
        return;
    }
    const Scene* scene = Director::getInstance()->getRunningScene();
    if (scene && !dynamic_cast<ExchangePopup*>(scene->getChildByName(kName)))
        showOnTop(create(price - held, std::move(onClosed)));
}

bool ExchangePopup::payOrOffer(int price, std::function<void()> onClosed) {
    if (CurrencyManager::getInstance()->updateGold(-price, true)) return true;
    show(price, std::move(onClosed), true);
    return false;
}

ExchangePopup* ExchangePopup::create(std::int64_t coins, std::function<void()> onClosed) {
    return make<ExchangePopup>(coins, std::move(onClosed));
}

bool ExchangePopup::init(std::int64_t coins, std::function<void()> onClosed) {
    if (coins <= 0 || !initWithCSBFile("public_popup_exchange.csb") || !rootNode) return false;

    setName(kName);
    setClickForBtns(rootNode);
    diamonds = diamondsFor(coins);
    doneCallback = std::move(onClosed);
    updateUI();
    return true;
}

void ExchangePopup::updateUI() {
    view<ui::Text>("number_diamond")->setString(std::to_string(diamonds));
    view<ui::Text>("number_coin")->setString(std::to_string(diamonds * kCoinsPerDiamond));
}

void ExchangePopup::onEnter() {
    StudioLayer::onEnter();
    playButtonSound();
    play("in");
    BVAdsManager::getInstance()->showBannerAds();
}

void ExchangePopup::onExit() {
    BVAdsManager::getInstance()->removeBannerAds();
    StudioLayer::onExit();
}

void ExchangePopup::onButtonTapped(Node* button) {
    playButtonSound();
    auto* wallet = CurrencyManager::getInstance();
    // The diamonds go first, and no coins are added if they cannot be taken; the popup closes
    // either way.
    if (button->getName() == "btn_ok" && wallet->updateDiamond(-diamonds, true)) {
        wallet->updateGold(diamonds * kCoinsPerDiamond, true);
        CurrencyManager::withdrawShortage(Currency::GOLD);
    }
    close();
}

void ExchangePopup::close() { playOutAndRemove(doneCallback); }

/*
 * Runs the path from a video button to a coin payout. While on stage the layer listens to the
 * reward manager, which tells it when availability changes and when a video has played; a video
 * that was not skipped and carries this layer's key opens a prize panel, and btn_get pays the
 * coins. The key is then barred for the rest of the run, and the layer removes itself.
 */
#include "Classes/Rewards/FreeCoinUILayer.h"

#include <set>
#include <utility>

#include "Classes/GameData/CurrencyManager.h"
#include "Classes/KivraFramework/BVAudioUtil.h"
#include "Classes/Rewards/BVRewardManager.h"
#include "Classes/Rewards/PrizePanel.h"
#include "Engine/core/Log.h"

using namespace engine;

namespace {

constexpr const char* kName = "FreeCoinUILayer";

// Lives in memory only, shared by all layers, so it is empty again at the next start.
std::set<std::string> rewardedKeys;

}  // namespace

void FreeCoinUILayer::showInNode(Node* parent, const std::string& key) {
    if (rewardedKeys.contains(key)) {
        logDebug("The free coins of {} have been collected.", key);
    } else if (!dynamic_cast<FreeCoinUILayer*>(parent->getChildByName(kName))) {
        parent->addChild(create(key), kTopZOrder - 1);
    }
}

FreeCoinUILayer* FreeCoinUILayer::create(const std::string& key) { return make<FreeCoinUILayer>(key); }

bool FreeCoinUILayer::init(const std::string& key) {
    if (!initWithCSBFile("video_ui.csb") || !rootNode) return false;

    setName(kName);
    placementKey = key;
    // For a screen that has no room at the usual place.
    if (const Node* spot = view("spot_" + key)) view("free_coins")->setPosition(spot->getPosition());
    setClickForBtns(rootNode);
    play("default");
    return true;
}

void FreeCoinUILayer::onEnter() {
    StudioLayer::onEnter();
    BVRewardManager::getInstance()->addDelegate(this);
    if (BVRewardManager::getInstance()->getRewardAvailable()) {
        videoBtnIn();
    } else {
        // Hidden and not removed, so the layer stays a delegate and can bring the button in when a
        // video arrives.
        rootNode->setVisible(false);
    }
}

void FreeCoinUILayer::onExit() {
    BVRewardManager::getInstance()->removeDelegate(this);
    StudioLayer::onExit();
}

void FreeCoinUILayer::videoBtnIn() {
    rootNode->setVisible(true);
    // Availability may be reported more than once; the entrance plays only if the button was away.
    if (!std::exchange(shown, true)) playThen("in", [this] { play("standby", true); });
}

void FreeCoinUILayer::videoBtnAway() {
    shown = false;
    // An entrance that is cut short must not go on to "standby".
    playThen("default", {});
}

void FreeCoinUILayer::onRewardAdsStateChanged() {
    // Another animation would cancel the removal, and the button could pay again.
    if (collected) return;
    if (BVRewardManager::getInstance()->getRewardAvailable()) {
        videoBtnIn();
    } else {
        videoBtnAway();
    }
}

void FreeCoinUILayer::onRewardAdsPlayed(const std::string&, int, bool skipped, const std::string& rewardName, int) {
    if (!skipped && rewardName == placementKey && !tip && !collected) showAdsRewardTips();
}

void FreeCoinUILayer::showAdsRewardTips() {
    tip = PrizePanel::createForCoins(kCoins);
    // The panel's buttons report to this layer's onButtonTapped, which is how btn_get reaches
    // collect.
    setClickForBtns(tip);
    addToUILayer(tip, kTopZOrder);
}

void FreeCoinUILayer::onButtonTapped(Node* button) {
    if (collected) return;
    if (button->getName() == "btn_video") {
        BVRewardManager::getInstance()->showRewardAd(placementKey);
        videoBtnAway();
    } else if (button->getName() == "btn_get") {
        collect();
    }
}

void FreeCoinUILayer::collect() {
    // Set before anything else, so that later taps and manager notices are ignored while the layer
    // plays out.
    collected = true;
    playButtonSound();
    CurrencyManager::getInstance()->updateGold(kCoins, true);
    dismiss();
    std::exchange(tip, nullptr)->close();
}

void FreeCoinUILayer::dismiss() {
    rewardedKeys.insert(placementKey);
    playOutAndRemove();
}

/*
 * Offers the bake tickets that were ready when the popup was built and pays them once. init fixes
 * the amount, updateUI draws it, and a finished video reported under kName doubles it. Both the
 * plain claim and the video end in showAdsRewardTips, which sets `claimed` so that later taps and
 * results do nothing. The layer listens for video results from onEnter to onExit.
 */
#include "Classes/Rewards/Tickets/EmbryoTicketTipsLayer.h"

#include "Classes/GameData/EmbryoTicketManager.h"
#include "Classes/KivraFramework/BVAudioUtil.h"
#include "Classes/KivraFramework/CrossPlatformAPI/analytics/BVAnalysis.h"
#include "Classes/KivraFramework/Util/UIHelper.h"
#include "Classes/Rewards/BVRewardManager.h"
#include "Engine/render/Sprite.h"
#include "Engine/scene/Director.h"
#include "Engine/ui/TextAtlas.h"

using namespace engine;

namespace {
// Names both the node and its video's reward.
constexpr const char* kName = "EmbryoTicketTipsLayer";
}  // namespace

void EmbryoTicketTipsLayer::showInNode(Node* parent) {
    if (!parent) parent = Director::getInstance()->getRunningScene();
    // This finds an open claim by the name that init sets, so the two must stay the same.
    if (!parent || dynamic_cast<EmbryoTicketTipsLayer*>(parent->getChildByName(kName))) return;
    parent->addChild(make<EmbryoTicketTipsLayer>(), kTopZOrder);
}

bool EmbryoTicketTipsLayer::init() {
    if (!initWithCSBFile("get_0.csb") || !rootNode) return false;

    setName(kName);
    // Read once: tickets that become ready while the popup is open do not change the offer.
    claimAmount = EmbryoTicketManager::getInstance()->getReadyTicketCount();
    setClickForBtns(rootNode);
    updateUI();
    play("default");
    return true;
}

void EmbryoTicketTipsLayer::onEnter() {
    StudioLayer::onEnter();
    play("in");
    BVRewardManager::getInstance()->addDelegate(this);
}

void EmbryoTicketTipsLayer::onExit() {
    BVRewardManager::getInstance()->removeDelegate(this);
    StudioLayer::onExit();
}

void EmbryoTicketTipsLayer::updateUI() {
    view("coin_icon")->setVisible(false);
    Node* prize = view("icon_embryo");
    prize->find<Sprite>("icon")->setTexture(kTicketIcon);
    prize->find<ui::TextAtlas>("price")->setString("/" + std::to_string(claimAmount));
}

void EmbryoTicketTipsLayer::onButtonTapped(Node* button) {
    // The layer stays on screen while it plays out, so a tap can still arrive after the payment.
    if (claimed) return;
    if (button->getName() == "btn_double") {
        BVRewardManager::getInstance()->showRewardAd(kName);
        play("default");
    } else {
        playButtonSound();
        showAdsRewardTips();
    }
}

void EmbryoTicketTipsLayer::onRewardAdsStateChanged() {
    if (BVRewardManager::getInstance()->getRewardAvailable()) updateUI();
}

void EmbryoTicketTipsLayer::onRewardAdsPlayed(const std::string&, int, bool skipped, const std::string& rewardName,
                                              int) {
    // A skipped video leaves `claimed` unset, so the popup stays open and the single amount can
    // still be taken.
    if (claimed || skipped || rewardName != kName) return;
    // An offer of 3 becomes 6 here, before the payment reads it.
    claimAmount *= 2;
    showAdsRewardTips();
}

void EmbryoTicketTipsLayer::dismiss() { playOutAndRemove(); }

void EmbryoTicketTipsLayer::showAdsRewardTips() {
    claimed = true;
    dismiss();
    EmbryoTicketManager::getInstance()->updateTicketGetTime();
    EmbryoTicketManager::getInstance()->updateTicketCount(claimAmount);
    // Shows the amount paid, which a video may have doubled, while the layer plays out.
    updateUI();
    UIHelper::showGetHint(kTicketIcon, claimAmount);
    BVAnalysis::getInstance()->sendEvent("cake_coupon_claim", "");
}

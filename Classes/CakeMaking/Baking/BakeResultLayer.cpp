/*
 * Shows how a bake ended and carries the player on from there. The result picks the layout, and
 * the stage decides which buttons are heard. A done cake is either taken at once through complete,
 * or goes through watchVideo, onRewardAdsPlayed and collectReward, and both ways stock the cakes
 * before they leave for decorating. A replay only plays the layer out and hands over the retry
 * callback. The layer listens to the reward manager just while it is entered.
 */
#include "Classes/CakeMaking/Baking/BakeResultLayer.h"

#include "Classes/CakeMaking/Kitchen.h"
#include "Classes/GameData/CakeDataManager.h"
#include "Classes/KivraFramework/BVAudioUtil.h"
#include "Classes/KivraFramework/CrossPlatformAPI/analytics/BVAnalysis.h"
#include "Classes/KivraFramework/LocalizedText.h"
#include "Classes/KivraFramework/Util/CSUtil.h"
#include "Classes/Rewards/BVRewardManager.h"
#include "Classes/Rewards/ForceGuidanceLayer.h"
#include "Classes/Rewards/PrizePanel.h"
#include "Classes/Ways.h"
#include "Engine/render/Sprite.h"
#include "Engine/scene/Scene.h"

using namespace engine;

namespace {

// Sent with the request for the video and compared again when the answer comes, so both must use
// this one name.
constexpr const char* kDoubleReward = "KEY_DOUBLE_EMBRYO";
constexpr int kDecorateHint = 10700010;

}  // namespace

BakeResultLayer* BakeResultLayer::show(int cakeId, ResultType result, std::function<void()> onRetry) {
    return showOnTop(create(cakeId, result, std::move(onRetry)));
}

BakeResultLayer* BakeResultLayer::create(int cakeId, ResultType result, std::function<void()> onRetry) {
    return make<BakeResultLayer>(cakeId, result, std::move(onRetry));
}

bool BakeResultLayer::init(int cake, ResultType result, std::function<void()> onRetry) {
    const bool failed = result == ResultType::FAILED;
    if (!initWithCSBFile(failed ? "makecake_result_defeated.csb" : "makecake_result_complete.csb") || !rootNode)
        return false;
    cakeId = cake;
    retryCallback = std::move(onRetry);
    updateUI();
    setClickForBtns(rootNode);

    BVAudioUtil::getInstance()->stopAllEffect();
    kitchen::play(failed ? "gameover" : "success");
    // The hint about decorating makes sense only when there is a cake to decorate.
    if (!failed) ForceGuidanceLayer::showInNode(this, localized(kDecorateHint), "sounds/guide/guide5.mp3");
    return true;
}

void BakeResultLayer::onEnter() {
    StudioLayer::onEnter();
    playThen("in", [this] { play("standby", true); });
    BVRewardManager::getInstance()->addDelegate(this);
}

void BakeResultLayer::onExit() {
    // Undoes the registration made in onEnter, so that the manager doesn't report to a layer that
    // has left.
    BVRewardManager::getInstance()->removeDelegate(this);
    BVAudioUtil::getInstance()->saveAudioConfig();
    StudioLayer::onExit();
}

void BakeResultLayer::updateUI() {
    CSUtil::fillSlot(view("container"), "cake", CakeDataInfo::bakedPicture(cakeId), std::to_string(cakeId));
    // Runs again whenever the state of the ads changes, so the offer comes and goes with the
    // videos. The check allows for a layout without this button.
    if (Node* offer = view("btn_double")) offer->setVisible(BVRewardManager::getInstance()->getRewardAvailable());
}

void BakeResultLayer::onButtonTapped(Node* button) {
    const std::string& name = button->getName();
    // The reward panel's button is wired to this layer as well, and counts only in the Rewarding
    // stage. The others count only while Asking, so a double tap does nothing more.
    if (stage == Stage::Rewarding && name == "btn_get") return collectReward();
    if (stage != Stage::Asking) return;

    if (name == "btn_complete") {
        complete();
    } else if (name == "btn_double") {
        watchVideo();
    } else if (name == "btn_replay") {
        playButtonSound();
        dismiss();
    }
}

void BakeResultLayer::complete() {
    // Moves the stage to Leaving before anything is stocked.
    dismiss();
    playButtonSound();
    stockCakes();
    goDecorating();
}

void BakeResultLayer::watchVideo() {
    // Must be set before the video is requested, because an answer that arrives in any other stage
    // is dropped.
    stage = Stage::Watching;
    BVRewardManager::getInstance()->showRewardAd(kDoubleReward);
    rootNode->setVisible(false);
}

void BakeResultLayer::onRewardAdsPlayed(const std::string&, int, bool skipped, const std::string& rewardName, int) {
    if (stage != Stage::Watching) return;
    stage = Stage::Rewarding;
    // A video watched to the end turns 1 cake into 2. A skipped one still leads to the panel, with
    // the single cake.
    if (!skipped && rewardName == kDoubleReward) bakedCakeCount *= 2;
    showAdsRewardTips();
}

void BakeResultLayer::showAdsRewardTips() {
    rewardTip = PrizePanel::createForGoods(CakeDataInfo::lobbyIcon(cakeId), bakedCakeCount);
    // Without a panel there is no button to wait for, so the cake is collected straight away.
    if (!rewardTip) return collectReward();
    setClickForBtns(rewardTip);
    addToUILayer(rewardTip, kTopZOrder);
}

void BakeResultLayer::collectReward() {
    // Leaving the Rewarding stage makes a second tap on the button harmless: the cakes are stocked
    // once.
    stage = Stage::Leaving;
    playButtonSound();
    stockCakes();
    if (!rewardTip) return goDecorating();
    rewardTip->close([this] {
        goDecorating();
        removeFromParent();
    });
}

void BakeResultLayer::stockCakes() {
    CakeDataManager* cakes = CakeDataManager::getInstance();
    cakes->researchCake(cakeId);
    // The event carries the hundreds and thousands digits of the id as a number: 10203 / 100 is
    // 102, and 102 % 100 is 2, which gives "RD_Cake2".
    BVAnalysis::getInstance()->sendEvent("RD_Cake" + std::to_string(cakeId / 100 % 100), "");
    cakes->changeCakeEmbryoNum(cakeId, bakedCakeCount);
}

void BakeResultLayer::goDecorating() { ways::toDecoration(cakeId, false, ways::cut()); }

void BakeResultLayer::dismiss() {
    stage = Stage::Leaving;
    // After a burnt cake the callback is BakeLayer's retry. After a done one BakeLayer has passed
    // an empty function.
    playOutAndRemove(retryCallback);
}

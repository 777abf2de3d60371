/*
 * Passes rewarded-video events from the ads manager on to the listeners. showRewardAd stores the
 * reward's name and starts the video; successes and failures alike then leave through
 * exitRewardAD, which queues them on the game thread. Loading and closing are reported directly,
 * without that queue.
 */
#include "Classes/Rewards/BVRewardManager.h"

#include "Classes/KivraFramework/CrossPlatformAPI/ads/BVAdsManager.h"
#include "Classes/KivraFramework/CrossPlatformAPI/systemfunction/BVSystemFunction.h"
#include "Engine/core/GameThread.h"

// Paired with the destructor, so that the ads manager keeps no pointer to a destroyed delegate.
BVRewardManager::BVRewardManager() { BVAdsManager::getInstance()->addDelegate(this); }

BVRewardManager::~BVRewardManager() { BVAdsManager::getInstance()->removeDelegate(this); }

bool BVRewardManager::getRewardAvailable() const { return BVAdsManager::getInstance()->isRewardAvailable(kPlacement); }

void BVRewardManager::showRewardAd(const std::string& name, long) {
    BVSystemFunction system;
    if (!system.checkNetworkAvailable()) {
        system.popAlertDialog("对不起，网络连接失败，请检查你的网络设置！", "");
        fail(RewardCode::NO_NETWORK);
    } else if (!getRewardAvailable()) {
        system.popAlertDialog("视频暂时无法播放，请稍后再试！", "");
        fail(RewardCode::FAILED);
    } else {
        // Stored before the video starts, so that its result finds the new name.
        setRewardName(name);
        if (!BVAdsManager::getInstance()->showRewardAds(kPlacement)) fail(RewardCode::FAILED);
    }
}

void BVRewardManager::exitRewardAD(std::string adName, int amount, bool skipped, RewardCode code) {
    // The copied arguments outlive this call, but rewardName is read through this when the task
    // runs.
    engine::runOnGameThread([=, this] {
        dispatchDelegateEvent(&ZRRewardAdsDelegate::onRewardAdsPlayed, adName, static_cast<int>(code), skipped,
                              rewardName, amount);
    });
}

void BVRewardManager::onAdsLoaded(int adsType) {
    if (adsType == ADS_TYPE_REWARDED) dispatchDelegateEvent(&ZRRewardAdsDelegate::onRewardAdsStateChanged);
}

void BVRewardManager::onAdsCollapsed(int adsType) {
    if (adsType == ADS_TYPE_REWARDED) dispatchDelegateEvent(&ZRRewardAdsDelegate::onRewardAdsClosed);
}

void BVRewardManager::onAdsRewarded(int adsType, std::string adName, int amount, bool skipped) {
    // A skipped video also arrives here as SUCCESS, so listeners have to look at skipped too.
    if (adsType == ADS_TYPE_REWARDED) exitRewardAD(std::move(adName), amount, skipped, RewardCode::SUCCESS);
}

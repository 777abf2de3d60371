/*
 * Passes the game's ad calls on to BVAdsManagerJNI, the one object that talks to Java. State kept
 * here is limited to the listeners and the callback members, which the bridge reads on the game
 * thread when a host event comes in. A request made before setKivraPrepared(true) is dropped, not
 * queued, so callers have to repeat it later.
 */
#include "Classes/KivraFramework/CrossPlatformAPI/ads/BVAdsManager.h"

#include "Classes/KivraFramework/CrossPlatformAPI/ads/BVAdsManagerJNI.h"
#include "Classes/KivraFramework/Util/GameUtils.h"
#include "Engine/core/Immortal.h"

namespace {

BVAdsManagerJNI* bridge() { return BVAdsManagerJNI::getInstance(); }

}  // namespace

BVAdsManager* BVAdsManager::getInstance() { return &engine::immortal<BVAdsManager>(); }

void BVAdsManager::setKivraPrepared(bool prepared) { bridge()->setKivraPrepared(prepared); }
void BVAdsManager::setDebugMode(bool debug) { bridge()->setDebugMode(debug); }
void BVAdsManager::setAdsActive(bool active) { bridge()->setAdsActive(active); }

void BVAdsManager::showBannerAds() { bridge()->showBannerAds(); }
void BVAdsManager::removeBannerAds() { bridge()->removeBannerAds(); }
void BVAdsManager::setBannerVisibility(bool visible) { bridge()->setVisible(visible); }
void BVAdsManager::setLayout(LAYOUT_TYPE layout) { bridge()->setLayout(layout); }

void BVAdsManager::showFullAdsWithProbability(float percent) {
    // The ad is requested when the draw is no higher than percent: at 30, a draw of 30 passes and
    // 31 does not. showFullAds passes 100.
    if (static_cast<float>(GameUtils::randomI(1, 100)) <= percent) bridge()->showInterstitialAds("main");
}

void BVAdsManager::showHomePageInterstitial() { bridge()->showHomePageInterstitial(); }

// The name goes no further. False also covers a bridge that is not prepared or has no host object.
bool BVAdsManager::showRewardAds(const char*) { return bridge()->showRewardedAds(); }
bool BVAdsManager::isRewardAvailable(const char*) { return bridge()->isRewardAvailable(); }

void BVAdsManager::showNativeAds(int x, int y, int width, int height, const char* name) {
    bridge()->showNativeAds(x, y, width, height, name);
}

void BVAdsManager::hideNativeAds() { bridge()->hideNativeAds(); }
void BVAdsManager::showFloatBallAds() { bridge()->showFloatBallAds(); }
void BVAdsManager::removeFloatBallAds() { bridge()->removeFloatBallAds(); }

bool BVAdsManager::isAdsVersionPack() { return bridge()->isAdsVersionPack(); }
bool BVAdsManager::needShowAdsTips() { return bridge()->needShowAdsTips(); }

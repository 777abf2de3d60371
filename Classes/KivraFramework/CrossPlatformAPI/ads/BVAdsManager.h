#pragma once

#include <functional>
#include <string>

#include "Classes/KivraFramework/CrossPlatformAPI/ads/ZRAdsDelegate.h"
#include "Classes/KivraFramework/DelegateManager.h"

// All of the game's advertising. Until setKivraPrepared(true), requests are skipped and the host's events are dropped.
// Game thread only.
class BVAdsManager : public DelegateManager<ZRAdsDelegate> {
public:
    static BVAdsManager* getInstance();

    // Each is called after the listeners, and may clear or replace itself.
    std::function<void(int adsType)> adsLoadedCallback;
    std::function<void(int adsType, std::string message)> adsLoadFailedCallback;
    std::function<void(int adsType)> adsClickedCallback;
    std::function<void(int adsType)> adsExpandedCallback;
    std::function<void(int adsType)> adsCollapsedCallback;
    std::function<void(std::string rewardName, int amount, bool skipped)> adsRewardedCallback;

    void setKivraPrepared(bool prepared);
    void setDebugMode(bool debug);
    void setAdsActive(bool active);

    void showBannerAds();
    void removeBannerAds();
    void setBannerVisibility(bool visible);
    void hideBannerAds() { setBannerVisibility(false); }
    void pauseBanner() { setBannerVisibility(false); }
    void resumeBanner() { setBannerVisibility(true); }
    void setLayout(LAYOUT_TYPE layout);

    void showFullAds() { showFullAdsWithProbability(100); }
    void showFullAdsWithProbability(float percent);
    void showHomePageInterstitial();

    // True if a video started.
    bool showRewardAds(const char* name);
    bool isRewardAvailable(const char* name);

    void showNativeAds(int x, int y, int width, int height, const char* name);
    void hideNativeAds();
    void showFloatBallAds();
    void removeFloatBallAds();

    bool isAdsVersionPack();
    bool needShowAdsTips();

    // The host prepares its ads by itself and has none of these kinds.
    void initialization() {}
    void preload() {}
    void showCrosspromoAds() {}
    void showSpalashAds() {}
    void showNativeAdsCustom(int, int, int, int, const char*) {}
};

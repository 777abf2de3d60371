#pragma once

#include <atomic>
#include <functional>

#include "Classes/KivraFramework/CrossPlatformAPI/ads/ZRAdsDelegate.h"
#include "Classes/KivraFramework/CrossPlatformAPI/jni/JavaPeer.h"

// The bridge to whichever of the host's three ad classes introduced itself last.
class BVAdsManagerJNI {
public:
    static BVAdsManagerJNI* getInstance();

    bool init(JNIEnv* env, jobject object);
    void setKivraPrepared(bool prepared) { ready = prepared; }

    void preload();
    void show(int adsType);
    void setDebugMode(bool debug);
    void setAdsActive(bool active);

    void showBannerAds();
    void removeBannerAds();
    void setVisible(bool visible);
    void setLayout(LAYOUT_TYPE layout);

    void showInterstitialAds(const char* placement);
    void showHomePageInterstitial() { showInterstitialAds("home"); }
    bool showRewardedAds();
    bool isRewardAvailable();

    void showNativeAds(int x, int y, int width, int height, const char* name);
    void hideNativeAds();
    void showFloatBallAds();
    void removeFloatBallAds();

    // The host has no methods for these.
    void showNativeAdsCustom(int, int, int, int, const char*) {}
    bool isInterstitialShowing() { return false; }
    bool isAdsVersionPack() { return false; }
    bool needShowAdsTips() { return false; }
    bool isFamilySwitchOpen() { return false; }

    // The callback runs on a Java thread, each time the host reports.
    void showExit(std::function<void(bool)> callback);
    void onExitCallback(bool confirmed);

    // Called on Java threads; the facade hears of each on the game thread.
    void onAdsLoaded(int adsType);
    void onAdsLoadFailed(int adsType, const std::string& message);
    void onAdsClicked(int adsType);
    void onAdsExpanded(int adsType);
    void onAdsCollapsed(int adsType);
    void onAdsRewarded(const std::string& rewardName, int amount, bool skipped);

private:
    template <class Result = void, class... Args>
    Result request(std::string_view method, const Args&... args) {
        return ready ? java.call<Result>(method, args...) : Result();
    }

    template <class Event, class Callback, class... Args>
    void post(Event event, Callback callback, const Args&... args);

    bool isOpen() const { return ready && java.isBound(); }

    JavaPeer java;
    std::atomic<bool> ready = false;
    Guarded<std::function<void(bool)>> exitCallback;
};

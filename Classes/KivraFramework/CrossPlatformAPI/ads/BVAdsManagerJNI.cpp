/*
 * Carries ad requests to the bound Java object and brings its events back to BVAdsManager.
 * Requests pass through request(), which needs ready to be set, and then through JavaPeer, which
 * needs an object bound by init. Events arrive on Java threads, are dropped unless ready is set,
 * and are then handed to the game thread, where listeners hear them before the callback member
 * does. The exit callback stands apart: it ignores ready and runs on the reporting thread.
 */
#include "Classes/KivraFramework/CrossPlatformAPI/ads/BVAdsManagerJNI.h"

#include "Classes/KivraFramework/CrossPlatformAPI/ads/BVAdsManager.h"
#include "Classes/KivraFramework/CrossPlatformAPI/jni/JavaEnvHelper.h"
#include "Engine/core/GameThread.h"
#include "Engine/core/Immortal.h"

namespace {

// Each signature has to match what JavaPeer::invoke builds from the C++ argument types: four ints
// to showNative look for "showNative(IIII)V". A request that fits no entry does nothing and logs
// nothing. Order matters too, since binding stops at the first method that the class lacks and
// leaves the later ones unusable.
constexpr JavaMethod kMethods[] = {
    {"preloadAllAds", "()V", "JNI get Java method preload Failed!"},
    {"show", "(I)V", "JNI get Java method show Failed!"},
    {"showBannerAds", "()V", "JNI get Java method showBannerAds Failed!"},
    {"showNative", "(IIII)V", "JNI get Java method showNative Failed!"},
    {"hideNative", "()V", "JNI get Java method hideNative Failed!"},
    {"showInterstitialAds", "()V", "JNI get Java method showInterstitialAds Failed!"},
    {"showRewardedAds", "()Z", "JNI get Java method showRewardedAds Failed!"},
    {"setBannerAdsVisibility", "(Z)V", "JNI get Java method setBannerAdsVisibility Failed!"},
    {"removeBannerAds", "()V", "JNI get Java method removeBannerAds Failed!"},
    {"setLayout", "(I)V", "JNI get Java method setLayout Failed!"},
    {"setDebugMode", "(Z)V", "JNI get Java method setDebugMode Failed!"},
    {"setAdsActive", "(Z)V", "JNI get Java method setAdsActive Failed!"},
    {"isRewardAdsAvailable", "()Z", "JNI get Java method isRewardAdsAvailable Failed!"},
    {"showFloatBallAds", "()V", "JNI get Java method showFloatBallAds Failed!"},
    {"removeFloatBallAds", "()V", "JNI get Java method removeFloatBallAds Failed!"},
};

// needsEveryMethod stays false, so a host class that lacks a later method still serves the earlier
// ones.
constexpr JavaService kService{.methods = kMethods,
                               .noClass = "initial JNI BannerAds class Failed!",
                               .noObject = "Cache JNI jobject Java Failed!"};

// The facade and its listeners belong to the game thread, so the whole task moves there, the
// lookup of the facade included.
void onGameThread(std::function<void(BVAdsManager&)> task) {
    engine::runOnGameThread([task = std::move(task)] { task(*BVAdsManager::getInstance()); });
}

}  // namespace

BVAdsManagerJNI* BVAdsManagerJNI::getInstance() { return &engine::immortal<BVAdsManagerJNI>(); }

// False can still leave a usable bridge, when only some methods were found. It does not depend on
// ready, so the host may introduce itself before the game is prepared.
bool BVAdsManagerJNI::init(JNIEnv* env, jobject object) {
    if (object) logFromJni("Cache JNI jobject Java _adsJava");
    return java.bind(env, object, kService);
}

void BVAdsManagerJNI::preload() {
    logFromJni("BVAdsManagerJNI------------------->call preload!");
    // The check affects just the log line; request() makes its own.
    if (isOpen()) logFromJni("BVAdsManagerJNI------------------->call preload");
    request("preloadAllAds");
}

void BVAdsManagerJNI::show(int adsType) { request("show", adsType); }
void BVAdsManagerJNI::setDebugMode(bool debug) { request("setDebugMode", debug); }
void BVAdsManagerJNI::setAdsActive(bool active) { request("setAdsActive", active); }

void BVAdsManagerJNI::showBannerAds() { request("showBannerAds"); }
void BVAdsManagerJNI::removeBannerAds() { request("removeBannerAds"); }
void BVAdsManagerJNI::setVisible(bool visible) { request("setBannerAdsVisibility", visible); }
// The cast makes the argument an int, which gives the "(I)V" in the table. LAYOUT_TOP crosses as
// 1.
void BVAdsManagerJNI::setLayout(LAYOUT_TYPE layout) { request("setLayout", static_cast<int>(layout)); }

// The host's method takes no arguments, so the placements "main" and "home" end in the same Java
// call.
void BVAdsManagerJNI::showInterstitialAds(const char*) { request("showInterstitialAds"); }

bool BVAdsManagerJNI::showRewardedAds() {
    if (isOpen()) logFromJni("BVAdsManagerJNI------------------->call showRewardedAds!");
    return request<bool>("showRewardedAds");
}

bool BVAdsManagerJNI::isRewardAvailable() { return request<bool>("isRewardAdsAvailable"); }

void BVAdsManagerJNI::showNativeAds(int x, int y, int width, int height, const char*) {
    request("showNative", x, y, width, height);
}

void BVAdsManagerJNI::hideNativeAds() { request("hideNative"); }
void BVAdsManagerJNI::showFloatBallAds() { request("showFloatBallAds"); }
void BVAdsManagerJNI::removeFloatBallAds() { request("removeFloatBallAds"); }

void BVAdsManagerJNI::showExit(std::function<void(bool)> callback) {
    // With no object bound the new callback is dropped and an earlier one stays in place.
    if (java.isBound()) exitCallback.set(std::move(callback));
}

void BVAdsManagerJNI::onExitCallback(bool confirmed) {
    // Running a local copy lets the callback call showExit and replace the stored function without
    // destroying the one in progress. The stored one is kept for the next report.
    if (const auto callback = exitCallback.get()) callback(confirmed);
}

// A callback is run through a copy, since it may clear the member that holds it.
template <class Event, class Callback, class... Args>
void BVAdsManagerJNI::post(Event event, Callback member, const Args&... args) {
    // Checked when the event arrives, not when the task runs: clearing ready afterwards does not
    // recall a task already handed over.
    if (!ready) return;
    // Captures by value, because args are references into the Java thread's call, which may have
    // returned before the task runs.
    onGameThread([=](BVAdsManager& ads) {
        ads.dispatchDelegateEvent(event, args...);
        if (const auto callback = ads.*member) callback(args...);
    });
}

void BVAdsManagerJNI::onAdsLoaded(int adsType) {
    post(&ZRAdsDelegate::onAdsLoaded, &BVAdsManager::adsLoadedCallback, adsType);
}

void BVAdsManagerJNI::onAdsLoadFailed(int adsType, const std::string& message) {
    post(&ZRAdsDelegate::onAdsLoadFailed, &BVAdsManager::adsLoadFailedCallback, adsType, message);
}

void BVAdsManagerJNI::onAdsClicked(int adsType) {
    post(&ZRAdsDelegate::onAdsClicked, &BVAdsManager::adsClickedCallback, adsType);
}

void BVAdsManagerJNI::onAdsExpanded(int adsType) {
    post(&ZRAdsDelegate::onAdsExpanded, &BVAdsManager::adsExpandedCallback, adsType);
}

void BVAdsManagerJNI::onAdsCollapsed(int adsType) {
    post(&ZRAdsDelegate::onAdsCollapsed, &BVAdsManager::adsCollapsedCallback, adsType);
}

// Does not use post(), which gives listeners and callback the same arguments. Here the listeners
// get the ad type in front: for ("coin", 5, false) they hear (3570, "coin", 5, false) and the
// callback hears ("coin", 5, false).
void BVAdsManagerJNI::onAdsRewarded(const std::string& rewardName, int amount, bool skipped) {
    if (!ready) return;
    onGameThread([=](BVAdsManager& ads) {
        ads.dispatchDelegateEvent(&ZRAdsDelegate::onAdsRewarded, ADS_TYPE_REWARDED, rewardName, amount, skipped);
        if (const auto callback = ads.adsRewardedCallback) callback(rewardName, amount, skipped);
    });
}

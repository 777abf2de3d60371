/*
 * Checks the native side of the bridge to Java, first with no host at all and then through the
 * hosted fixture. Calls go in through the game-facing managers, cross the JNI singletons, and are
 * judged by return values and captured log lines. Several tests pass probeObject to a singleton's
 * init, which swaps the working host for a class that lacks some methods. The singletons are
 * shared by the whole process, so what init binds decides what later manager calls reach.
 */
#include <future>

#include "Classes/KivraFramework/CrossPlatformAPI/ads/BVAdsManager.h"
#include "Classes/KivraFramework/CrossPlatformAPI/ads/BVAdsManagerJNI.h"
#include "Classes/KivraFramework/CrossPlatformAPI/analytics/AnalyticsJNI.h"
#include "Classes/KivraFramework/CrossPlatformAPI/analytics/BVAnalysis.h"
#include "Classes/KivraFramework/CrossPlatformAPI/privacy/ZRPrivacyManager.h"
#include "Classes/KivraFramework/CrossPlatformAPI/privacy/ZRPrivacyManagerJNI.h"
#include "Classes/KivraFramework/CrossPlatformAPI/social/BVSocialNetworkJNI.h"
#include "Classes/KivraFramework/CrossPlatformAPI/systemfunction/BVSystemFunction.h"
#include "Classes/KivraFramework/CrossPlatformAPI/systemfunction/android/SystemFunctionManager.h"
#include "Engine/core/Clock.h"
#include "Tests/Host/Hosted.h"

using testing::AnyOf;
using testing::IsSupersetOf;

namespace {

using Bridge = Hosted;

TEST(NoHost, EveryServiceGivesItsFallback) {
    const LogCapture log;
    // Set first, so that an unprepared manager cannot be the reason for the false below.
    BVAdsManager::getInstance()->setKivraPrepared(true);
    EXPECT_FALSE(BVAdsManager::getInstance()->showRewardAds("main"));
    EXPECT_FALSE(ZRPrivacyManager::getInstance()->showLoginPrivacyDialog());
    EXPECT_FALSE(BVAnalysis::getInstance()->getDebugMode());
    EXPECT_TRUE(BVSystemFunction().checkNetworkAvailable());
    EXPECT_TRUE(BVSystemFunction().isTablet());
    EXPECT_EQ(BVSystemFunction().getJointFilesNameAtPath("res-normal"), "");
    EXPECT_EQ(log.count("SystemFunctionManager::checkNetworkAvailable() failed!"), 1);
}

TEST_F(Bridge, AnalyticsEventsArriveWhateverTheirBytes) {
    BVAnalysis& analysis = *BVAnalysis::getInstance();
    analysis.sendEvent("Level", "3");
    // Neither 0xff nor 0xc0 can occur in valid UTF-8, so each becomes one U+FFFD and the value
    // arrives as two of them.
    analysis.sendEvent("蛋糕🎂", "\xff\xc0");
    // The explicit length 3 keeps the zero byte in the key, where a plain literal would stop at
    // "a". The expected line lists a before b, though b is passed first.
    analysis.sendEvent("map", "1", {{"b", "\x80"}, {std::string("a\0z", 3), "é"}});
    engine::Clock::set(1000);
    analysis.beginEvent("baking");
    // The clock goes from 1000 to 1012 between begin and end, so the event carries the difference,
    // 12.
    engine::Clock::advance(12);
    analysis.endEvent("baking");
    analysis.endSession();
    EXPECT_THAT(log.lines(), IsSupersetOf({"Level=3", "蛋糕🎂=\uFFFD\uFFFD", "map=1 {a=é, b=\uFFFD}", "baking=12",
                                           "end of session"}));

    analysis.setDebugMode(true);
    EXPECT_TRUE(analysis.getDebugMode());
}

TEST_F(Bridge, AClassThatLacksAMethodKeepsThoseBeforeItAndAnExceptionIsCleared) {
    EXPECT_FALSE(AnalyticsJNI::getInstance()->init(env, probeObject));
    EXPECT_EQ(log.count("JNI get Java method setDubugMode Failed!"), 1);

    // A pending Java exception would make most further JNI calls illegal, so "Day" arrives only if
    // this one was cleared.
    BVAnalysis::getInstance()->sendEvent("throws", "", {});
    BVAnalysis::getInstance()->sendEvent("Day", "1");
    BVAnalysis::getInstance()->endSession();
    EXPECT_EQ(log.count("Java exception in sendEvent"), 1);
    EXPECT_EQ(log.count("heard Day"), 1);
    EXPECT_EQ(log.count("heard the end"), 0);
}

TEST_F(Bridge, AClassThatLacksTheFirstMethodIsNeverCalled) {
    BVAdsManager::getInstance()->setKivraPrepared(true);
    EXPECT_FALSE(BVAdsManagerJNI::getInstance()->init(env, probeObject));
    EXPECT_FALSE(ZRPrivacyManagerJNI::getInstance()->init(env, probeObject));
    EXPECT_FALSE(BVSocialNetworkJNI::getInstance()->init(env, probeObject));
    EXPECT_THAT(log.lines(), IsSupersetOf({"JNI get Java method preload Failed!",
                                           "JNI get Java method _methodShowLoginPrivacyDialog Failed!",
                                           "JNI get Java method shareWithImage(String) Failed!"}));

    EXPECT_FALSE(BVAdsManager::getInstance()->showRewardAds("main"));
    EXPECT_FALSE(ZRPrivacyManager::getInstance()->showLoginPrivacyDialog());
    BVSocialNetworkJNI::getInstance()->shareWithImage("cake.png");
    EXPECT_THAT(dialogs(), testing::IsEmpty());
}

TEST_F(Bridge, TheSystemBridgeTakesEveryMethodOrNone) {
    EXPECT_EQ(BVSystemFunction().densityScale(), 1);
    EXPECT_FALSE(SystemFunctionManager::getInstance()->init(env, probeObject));
    // Unlike the analytics bridge, a failed init here leaves nothing bound: the scale drops from
    // the host's 1 to the fallback 0.
    EXPECT_EQ(BVSystemFunction().densityScale(), 0);
    EXPECT_EQ(log.count("SystemFunctionManager::densityScale() failed!"), 1);
}

TEST_F(Bridge, LetsGoOfArgumentsAndOfAReplacedObject) {
    probes.call<bool>("initAds", 0);
    EXPECT_TRUE(probes.call<bool>("isWatchedHeld"));
    const JavaHost replacement(data.path());
    EXPECT_FALSE(probes.call<bool>("isWatchedHeld"));

    // The result is ignored because this init fails part way, yet sendEvent is bound by then.
    AnalyticsJNI::getInstance()->init(env, probeObject);
    BVAnalysis::getInstance()->sendEvent("Day", "1");
    EXPECT_FALSE(probes.call<bool>("isWatchedHeld"));
}

TEST_F(Bridge, AnotherThreadIsAttachedAndMayDestroyTheBridgeDuringCalls) {
    // A deferred task would never report ready, and the loop below would not end. If the assertion
    // there returns early, the future's destructor still waits for the thread, so the captured
    // references stay valid.
    auto other = std::async(std::launch::async, [&] {
        probes.call("churnSystemBridge");
        return probes.call<std::string>("threadName");
    });
    while (other.wait_for(std::chrono::microseconds(20)) != std::future_status::ready) {
        // A call either finishes on a live bridge or finds none; no third result is allowed.
        ASSERT_THAT(BVSystemFunction().getAppVersionString(), AnyOf("1.0", ""));
    }
    EXPECT_EQ(other.get(), "NativeThread");
    EXPECT_EQ(BVSystemFunction().getAppVersionString(), "");
}

}  // namespace

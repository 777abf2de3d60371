/*
 * Checks the ads layer from both sides: requests made in C++ must appear as lines in the host's
 * log, and events raised by the host must come back to delegates and callbacks. The fixture is
 * itself a delegate and notes each event as a name and a number. Events are collected by running a
 * frame and emptying the list, so each expectation covers what arrived since the last one. The
 * managers are shared instances that outlive a test, so the gate, set by setKivraPrepared, is
 * opened again for each.
 */
#include "Classes/KivraFramework/CrossPlatformAPI/ads/BVAdsManager.h"
#include "Classes/KivraFramework/CrossPlatformAPI/ads/BVAdsManagerJNI.h"
#include "Classes/Rewards/BVRewardManager.h"
#include "Engine/core/Random.h"
#include "Tests/Host/Hosted.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Ads : Hosted, ZRAdsDelegate {
    Ads() {
        ads.addDelegate(this);
        ads.setKivraPrepared(true);
    }
    // The manager outlives the fixture and would otherwise keep a pointer to a destroyed delegate.
    ~Ads() override { ads.removeDelegate(this); }

    void onAdsLoaded(int kind) override { hear("loaded", kind); }
    void onAdsLoadFailed(int kind, std::string message) override { hear("failed " + message, kind); }
    void onAdsClicked(int kind) override { hear("clicked", kind); }
    void onAdsExpanded(int kind) override { hear("expanded", kind); }
    void onAdsCollapsed(int kind) override { hear("collapsed", kind); }
    void onAdsRewarded(int kind, std::string, int, bool skipped) override { hear(skipped ? "skipped" : "paid", kind); }

    // Each delegate event passes through here, so one delivered off the game thread fails the
    // test.
    void hear(const std::string& event, int number) {
        EXPECT_TRUE(onGameThread());
        heard.push_back(event + ':' + std::to_string(number));
    }

    std::vector<std::string> nextFramesEvents() {
        frame();
        return std::exchange(heard, {});
    }

    BVAdsManager& ads = *BVAdsManager::getInstance();
    std::vector<std::string> heard;
};

TEST_F(Ads, RequestsReachTheHostOnlyWhileTheGateIsOpen) {
    BVAdsManagerJNI& bridge = *BVAdsManagerJNI::getInstance();
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { bridge.preload(); }, "preload"},
        {[&] { bridge.show(7); }, "show kind 7"},
        {[&] { ads.showFullAds(); }, "show interstitial"},
        {[&] { ads.showHomePageInterstitial(); }, "show interstitial"},
        {[&] { ads.showBannerAds(); }, "show banner"},
        {[&] { ads.pauseBanner(); }, "banner visible false"},
        {[&] { ads.resumeBanner(); }, "banner visible true"},
        {[&] { ads.setLayout(LAYOUT_TOP); }, "banner layout 1"},
        {[&] { ads.removeBannerAds(); }, "remove banner"},
        {[&] { ads.showNativeAds(1, 2, 3, 4, "main"); }, "show native 3x4 at 1,2"},
        {[&] { ads.hideNativeAds(); }, "hide native"},
        {[&] { ads.showFloatBallAds(); }, "show floating button"},
        {[&] { ads.removeFloatBallAds(); }, "remove floating button"},
        {[&] { ads.setDebugMode(true); }, "debug true"},
        {[&] { ads.setAdsActive(false); }, "active false"},
    };
    for (const auto& [request, line] : cases) {
        // Two requests write the same interstitial line, so counts are compared with the one
        // before the request. The closed pass must add 0 and the open pass 1, which is why `open`
        // can be added as a number.
        const auto before = std::ranges::count(log.lines(), line);
        for (const bool open : {false, true}) {
            ads.setKivraPrepared(open);
            request();
            EXPECT_EQ(std::ranges::count(log.lines(), line), before + open) << line;
        }
    }
}

TEST_F(Ads, FullAdsComeAsOftenAsAsked) {
    // The fixed seed makes the draws repeatable. At 50 percent, 400 tries average 200 with a
    // standard deviation of 10, so the margin of 40 is four deviations wide.
    engine::Random::seed(1);
    for (int i = 0; i < 400; ++i) ads.showFullAdsWithProbability(0);
    EXPECT_EQ(log.count("interstitial"), 0);
    for (int i = 0; i < 400; ++i) ads.showFullAdsWithProbability(50);
    EXPECT_NEAR(log.count("interstitial"), 200, 40);
}

TEST_F(Ads, EveryAdClassReportsThroughTheBridgeAndEventsAtAClosedGateAreLost) {
    ads.adsLoadFailedCallback = [&](int kind, std::string) { hear("callback", kind); };
    for (const int adClass : {0, 1, 2}) {
        EXPECT_TRUE(probes.call<bool>("initAds", adClass));
        // Events reported at a closed gate are dropped, not kept for later: the list below holds
        // one round, not two. For each failure the delegate hears before the callback.
        ads.setKivraPrepared(false);
        probes.call("reportAdEvents", adClass);
        ads.setKivraPrepared(true);
        probes.call("reportAdEvents", adClass);
        // The first failure message has a character outside the basic plane, which JNI's modified
        // UTF-8 writes as a surrogate pair, so it must be converted to arrive whole.
        EXPECT_THAT(nextFramesEvents(),
                    ElementsAre("loaded:1", "failed 没有 🎂:2", "callback:2", "failed :2", "callback:2", "clicked:3",
                                "expanded:4", "skipped:3570", "collapsed:6"));
    }

    int exits = 0;
    // The handler stays in place after its first answer, so two reports count 2. Only a confirmed
    // answer adds to the count.
    BVAdsManagerJNI::getInstance()->showExit([&](bool confirmed) { exits += confirmed; });
    probes.call("reportExit");
    probes.call("reportExit");
    EXPECT_EQ(exits, 2);
}

TEST_F(Ads, ABreakPaysOnlyWhenWatchedAndIsThenReadyAgain) {
    // A held video keeps the break open: it has loaded and expanded but has no result, so no other
    // reward can be offered or started meanwhile.
    host.setVideo(JavaHost::Video::Hold);
    ASSERT_TRUE(ads.showRewardAds("main"));
    EXPECT_THAT(nextFramesEvents(), ElementsAre("loaded:3570", "expanded:3570"));
    EXPECT_FALSE(ads.isRewardAvailable("main"));
    EXPECT_FALSE(ads.showRewardAds("main"));

    // The callback clears itself while running, which destroys the stored function and its
    // captures. Counting all 100 letters afterwards shows that the caller keeps what it is running
    // alive; the string is long so that it lives on the heap, not inside the function object.
    ads.adsRewardedCallback = [this, note = std::string(100, 'x')](std::string, int, bool) {
        ads.adsRewardedCallback = nullptr;
        hear("callback", std::ranges::count(note, 'x'));
    };
    // Letting the held video finish gives the result, then the collapse, then a fresh load that
    // makes the reward available again.
    host.setVideo(JavaHost::Video::Watch);
    EXPECT_THAT(nextFramesEvents(), ElementsAre("paid:3570", "callback:100", "collapsed:3570", "loaded:3570"));
    EXPECT_TRUE(ads.isRewardAvailable("main"));

    host.setVideo(JavaHost::Video::Skip);
    ASSERT_TRUE(ads.showRewardAds("main"));
    // The callback cleared itself in the first break, so this one is heard by the delegate alone.
    EXPECT_THAT(nextFramesEvents(),
                ElementsAre("loaded:3570", "expanded:3570", "skipped:3570", "collapsed:3570", "loaded:3570"));

    host.setVideo(JavaHost::Video::None);
    EXPECT_FALSE(ads.isRewardAvailable("main"));
    EXPECT_FALSE(ads.showRewardAds("main"));
    EXPECT_THAT(nextFramesEvents(), IsEmpty());
}

// Offline, the refusal skips the break altogether: no ad event comes, the listener gets NO_NETWORK
// marked as skipped, and the player sees one alert. The name passed on is the one from
// setRewardName, not the argument of showRewardAd.
TEST_F(Ads, WithNoNetworkARewardIsRefusedBeforeAnyBreak) {
    struct : ZRRewardAdsDelegate {
        void onRewardAdsPlayed(const std::string&, int code, bool skipped, const std::string& name, int) override {
            results.emplace_back(RewardCode{code}, skipped, name);
        }
        std::vector<std::tuple<RewardCode, bool, std::string>> results;
    } listener;
    auto* videos = BVRewardManager::getInstance();
    videos->addDelegate(&listener);
    videos->setRewardName("earlier");
    probes.call("goOffline");

    videos->showRewardAd("coins");
    EXPECT_THAT(nextFramesEvents(), IsEmpty());
    EXPECT_THAT(listener.results, ElementsAre(std::tuple(RewardCode::NO_NETWORK, true, "earlier")));
    EXPECT_EQ(log.count("alert 对不起，网络连接失败"), 1);
}

}  // namespace

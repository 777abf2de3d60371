/*
 * Asks for three rewarded videos, one watched, one skipped and one unavailable, and records what
 * the registered delegate is told. The manager answers through the delegate in a later frame,
 * never within the request.
 */
#include "Classes/Rewards/BVRewardManager.h"

#include <gmock/gmock.h>

#include "Tests/Support/Game.h"

using testing::ElementsAre;

TEST(BVRewardManager, ReportsEachRequestInALaterFrameUnderTheCurrentName) {
    struct : ZRRewardAdsDelegate {
        void onRewardAdsPlayed(const std::string&, int code, bool skipped, const std::string& name, int) override {
            results.push_back(name + " " + std::to_string(code) + (skipped ? " skipped" : " watched"));
        }
        void onRewardAdsClosed() override { ++closings; }
        std::vector<std::string> results;
        int closings = 0;
    } listener;
    // Declared after the listener, so the game is torn down while the listener still exists.
    Game game;
    auto* videos = BVRewardManager::getInstance();
    videos->addDelegate(&listener);
    // Any other type of ad is ignored, which is why no banner appears among the results.
    videos->onAdsRewarded(ADS_TYPE_REWARDED + 1, "banner", 1, false);

    using enum JavaHost::Video;
    for (const auto& [answer, name] : {std::pair{Watch, "coins"}, {Skip, "wheel"}, {None, "cake"}}) {
        game.host().setVideo(answer);
        game.frames(2);
        const size_t heard = listener.results.size();
        videos->showRewardAd(name);
        EXPECT_EQ(listener.results.size(), heard);
        game.frames(5);
    }
    // With no video to show, the third request reports code 2 under the name of the last video
    // shown, and no closing follows it.
    EXPECT_THAT(listener.results, ElementsAre("coins 1 watched", "wheel 1 skipped", "wheel 2 skipped"));
    EXPECT_EQ(listener.closings, 2);
    EXPECT_EQ(game.host().takeDialogs().size(), 1u);
}

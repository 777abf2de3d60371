/*
 * Follows the free coins offer from its video button to the payout. A watched video leads to a
 * collect button, that button pays 50 coins, and the offer is then gone for this key while another
 * scene still has its own. The host's video setting decides whether a video is watched, skipped or
 * not available.
 */
#include <gtest/gtest.h>

#include "Classes/Rewards/BVRewardManager.h"
#include "Classes/Rewards/FreeCoinUILayer.h"
#include "Tests/Support/Shop.h"

using namespace engine;
using Video = JavaHost::Video;

namespace {

void reportVideoLoaded() { BVRewardManager::getInstance()->onAdsLoaded(ADS_TYPE_REWARDED); }

}  // namespace

TEST(FreeCoins, AWatchedVideoPaysOnceARunForEachKey) {
    Shop game({.coins = 0});
    // The shop already made its button, so a second request for the same key must not add another.
    FreeCoinUILayer::showInNode(game.layer(), "MainRevodeScene");
    EXPECT_EQ(drive::findAll("btn_video").size(), 1u);

    game.tap("btn_video");
    Node* collect = game.waitStill("FreeCoinUILayer/btn_get");
    EXPECT_EQ(game.coins(), 0);
    game.tap(collect);
    // A newly loaded video between the two taps must not bring the payment back.
    reportVideoLoaded();
    game.tap(collect);
    game.waitGone("FreeCoinUILayer");
    EXPECT_EQ(game.coins(), 50);

    game.enter();
    EXPECT_FALSE(drive::find("btn_video"));
    game.tap("btn_dress");
    game.wait("DressScene/btn_video");
}

TEST(FreeCoins, ASkippedVideoOrAnotherRewardsPaysNothingAndLeavesTheOffer) {
    Shop game({.coins = 0});
    // This video is watched for another key and must not unlock the collect button here.
    BVRewardManager::getInstance()->showRewardAd("DressScene");
    game.seconds(1);
    game.host().setVideo(Video::Skip);
    game.tap("btn_video");
    game.seconds(1);
    EXPECT_FALSE(drive::find("FreeCoinUILayer/btn_get"));

    game.host().setVideo(Video::Watch);
    game.tapWhenStill("btn_video");
    game.wait("FreeCoinUILayer/btn_get");
    // Leaving before collecting forfeits nothing: no coins are paid and the offer stands again.
    game.enter();
    EXPECT_EQ(game.coins(), 0);
    EXPECT_TRUE(drive::find("btn_video"));
}

TEST(FreeCoins, AVideoForTheWheelDoesNotMakeUpForOneThatWasSkipped) {
    Shop game;
    game.host().setVideo(Video::Skip);
    game.tap("btn_video");
    game.seconds(1);

    game.host().setVideo(Video::Watch);
    game.tap("btn_raffle");
    game.tapWhenStill("FortuneWheel/btn_video");
    game.wait("FortuneWheel/btn_get");
    EXPECT_FALSE(drive::find("FreeCoinUILayer/btn_get"));
}

TEST(FreeCoins, TheButtonWaitsForAVideoToBeReady) {
    Shop game;
    game.host().setVideo(Video::None);
    game.enter();
    EXPECT_FALSE(drive::find("btn_video"));

    game.host().setVideo(Video::Watch);
    game.frames(2);
    // The report must bring the button back without entering the shop again.
    reportVideoLoaded();
    game.waitStill("btn_video");
}

/*
 * Plays the ticket button through its countdown, the claim, the doubling by video and the flash of
 * a gain. The fixture starts with one ticket and counts the layer's change callbacks. The tests
 * then move the clock forward instead of waiting, and compare the saved ticket count before and
 * after a claim.
 */
#include <gmock/gmock.h>

#include "Classes/Rewards/BVRewardManager.h"
#include "Classes/Rewards/Tickets/EmbryoTicketLayer.h"
#include "Classes/Rewards/Tickets/EmbryoTicketUILayer.h"
#include "Engine/core/Clock.h"
#include "Tests/Support/Game.h"
#include "Tests/Support/LogCapture.h"

using namespace engine;
using Video = JavaHost::Video;

namespace {

// At the third star, where a claim is worth four tickets.
class Tickets : public testing::Test {
protected:
    Tickets() {
        EmbryoTicketUILayer::showInNode(game.scene(), [this] { ++changes; });
        game.seconds(1);
    }

    // Reads the saved setting and not a label, so it shows what was really stored. std::stoi
    // throws if the setting does not begin with a number.
    int held() const { return std::stoi(game.setting("KEY_TICKET_COUNT")); }

    void openClaim() {
        // Ten minutes is the whole countdown, so the claim is ready whatever time has already
        // passed.
        Clock::advance(600);
        game.tapWhenStill("EmbryoTicketUILayer/btn_get");
        game.waitStill("btn_double");
    }

    Game game{Save{.hearts = 500, .tickets = 1}};
    int changes = 0;
};

}  // namespace

TEST_F(Tickets, TheButtonCountsDownToAClaimAndStartsAgain) {
    Clock::advance(473);
    game.seconds(1.5f);
    // The clock jumped 473 seconds, and the fixture and this test played about 2.5 more. Of 600
    // that leaves about 124.5, hence either of two readings.
    EXPECT_THAT(game.text("txt_count"), testing::MatchesRegex("02m:0[45]s"));
    EXPECT_FALSE(drive::find("btn_get"));

    Clock::advance(124);
    game.tapWhenStill("btn_certificate");
    game.wait("EmbryoTicketLayer/btn_get");
    EXPECT_THAT(game.text("txt_3"), testing::HasSubstr(" 4 "));
    EXPECT_EQ(drive::textOf(drive::findAll("EmbryoTicketLayer/txt_number").front()), "1");
    game.tapWhenStill("EmbryoTicketLayer/btn_get");
    game.waitGone("EmbryoTicketLayer");
    game.tapWhenStill("EmbryoTicketTipsLayer/btn_get");

    // One ticket held plus the four claimed.
    EXPECT_EQ(held(), 5);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(game.text("txt_count"), "10m:00s");

    game.waitGone("EmbryoTicketTipsLayer");
    game.tap("btn_certificate");
    game.back();
    game.waitGone("EmbryoTicketLayer");
}

TEST_F(Tickets, OnlyAWatchedVideoOfItsOwnDoublesTheClaim) {
    const LogCapture log;
    openClaim();
    // A skipped video and a missing one both leave the claim open, so the button can be tapped
    // again.
    for (const Video answer : {Video::Skip, Video::None}) {
        game.host().setVideo(answer);
        game.tap("btn_double");
        game.seconds(1);
    }
    game.host().setVideo(Video::Watch);
    game.frames(2);
    // This video is watched to its end, but for another reward, so the open claim must not take it
    // as its own.
    BVRewardManager::getInstance()->showRewardAd("something else");
    game.seconds(1);
    EXPECT_EQ(held(), 1);

    game.tap("btn_double");
    game.waitUntil([&] { return held() > 1; }, "the doubled claim");
    game.tap("EmbryoTicketTipsLayer/btn_get");
    game.waitGone("EmbryoTicketTipsLayer");
    // One ticket held plus twice four.
    EXPECT_EQ(held(), 9);
    EXPECT_EQ(log.count("cake_coupon_claim"), 1);
}

TEST_F(Tickets, AVideoThatEndsAfterTheClaimPaysNothingMore) {
    openClaim();
    // The held video leaves the doubling pending while the plain claim is taken. The second tap
    // comes while the layer is still leaving, and neither may add to the 1 + 4 tickets.
    game.host().setVideo(Video::Hold);
    game.tap("btn_double");
    game.tap("EmbryoTicketTipsLayer/btn_get");
    game.host().setVideo(Video::Watch);
    game.tap("btn_double");
    game.waitGone("EmbryoTicketTipsLayer");
    game.seconds(1);
    EXPECT_EQ(held(), 5);
}

TEST_F(Tickets, AGainFlashesBy) {
    EmbryoTicketLayer::showGetAnimation(3, "");
    game.wait("star");
    EXPECT_EQ(game.text("quantity"), "3");
    game.waitGone("star");
}

/*
 * Checks when the shop puts up its rating prompt, when it holds it back, and what an answer pays.
 * The first test plays several runs of the game in processes of their own over one data folder, so
 * a later run knows about an earlier one only through what was saved. The other two stay within
 * one process and steer the frame order or the clock by hand.
 */
#include <gtest/gtest.h>

#include "Classes/Revode/MainRevodeScene.h"
#include "Classes/Rewards/RatingGuideLayer.h"
#include "Engine/core/Clock.h"
#include "Engine/scene/Director.h"
#include "Tests/Support/Game.h"
#include "Tests/Support/TempFolder.h"

using namespace engine;

namespace {

// Whether a new visit to the shop is met by the prompt.
bool enterShop(Game& game) {
    // Going through an empty scene makes the next open a new visit even when the shop is already
    // showing.
    game.open(Scene::create());
    game.open(MainRevodeScene::scene());
    game.seconds(0.6f);
    return drive::find<RatingGuideLayer>();
}

}  // namespace

TEST(RatingPrompt, AsksFromTheSecondDayUntilItIsClosedForARunOrAnsweredForGood) {
    const TempFolder data;
    const drive::Options options{.dataDir = data.path()};
    inOwnProcess([&] {
        Game game({.diamonds = 0}, options);
        EXPECT_FALSE(enterShop(game));
    });
    inOwnProcess([&] {
        Game game({.day = 2}, options);
        // Entering twice shows that leaving the prompt unanswered does not silence it. Closing it
        // does, but only for this process: the next one is asked again.
        EXPECT_TRUE(enterShop(game));
        ASSERT_TRUE(enterShop(game));
        game.tap("RatingGuideLayer/btn_close");
        game.waitGone("RatingGuideLayer");
        EXPECT_FALSE(enterShop(game));
    });
    inOwnProcess([&] {
        Game game({}, options);
        ASSERT_TRUE(enterShop(game));
        // Twice within one frame, before the first answer can close the prompt.
        EventDispatcher* input = Director::getInstance()->getEventDispatcher();
        const Vec2 button = drive::middleOf(drive::find("btn_double"));
        for (int taps = 0; taps < 2; ++taps) {
            input->touchBegan(0, button);
            input->touchEnded(0, button);
        }
        game.waitGone("RatingGuideLayer");
        // Both taps reach the host, yet the balance goes from 0 to 20 and not to 40, so the reward
        // is paid once.
        EXPECT_EQ(game.host().takeDialogs().size(), 2u);
        EXPECT_EQ(game.diamonds(), 20);
    });
    inOwnProcess([&] {
        Game game({}, options);
        EXPECT_FALSE(enterShop(game));
    });
}

TEST(RatingPrompt, AReportThatOutlivesThePromptStillPays) {
    Game game({.diamonds = 0, .day = 2});
    const WeakRef<Node> prompt = RatingGuideLayer::showInNode(game.scene());
    // The finger goes down while the prompt still stands, and the removal is scheduled before it
    // lifts, so the tap counts and the prompt is gone a frame later.
    game.down(0, drive::middleOf(game.waitStill("btn_double")));
    // The host answers between frames, and this leaves no prompt for the next one.
    game.scene()->scheduleOnce([&] { prompt->removeFromParent(); }, 0, "leave");
    game.up(0);
    game.frames(5);
    EXPECT_FALSE(prompt);
    EXPECT_EQ(game.diamonds(), 20);
}

TEST(RatingPrompt, EachRatingKeepsItAwayForADayAndTheThirdForGood) {
    Game game;
    for (int rating = 1; rating <= 3; ++rating) {
        const std::int64_t then = Clock::nowSeconds();
        RatingGuideLayer::doIosRateAction();
        // One second short of a day still refuses. At the full 86400 seconds the first and second
        // ratings allow the prompt again, the third does not.
        Clock::set(then + 86399);
        EXPECT_FALSE(RatingGuideLayer::shouldShowRating());
        Clock::set(then + 86400);
        EXPECT_EQ(RatingGuideLayer::shouldShowRating(), rating < 3);
    }
}

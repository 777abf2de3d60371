/*
 * Shows a hint again and again in fresh scenes to check that only a tap retires it, and only for
 * its own words.
 */
#include "Classes/Rewards/ForceGuidanceLayer.h"

#include <gtest/gtest.h>

#include "Tests/Support/Game.h"

using namespace engine;

TEST(ForceGuidanceLayer, ComesBackUntilThoseWordsHaveBeenTappedAway) {
    Game game;
    const auto enterWithHint = [&](const std::string& words) {
        // The empty scene drops any earlier hint, so one that is found comes from this call.
        game.open(Scene::create());
        ForceGuidanceLayer::showInNode(game.scene(), words, "sounds/guide/guide4.mp3");
        game.seconds(1);
        return drive::find("ForceGuidanceLayer") != nullptr;
    };
    EXPECT_TRUE(enterWithHint("Stir!"));
    ASSERT_TRUE(enterWithHint("Stir!"));
    EXPECT_EQ(game.text("Text_1"), "Stir!");

    game.tap("Text_1");
    game.waitGone("ForceGuidanceLayer");
    EXPECT_FALSE(enterWithHint("Stir!"));
    EXPECT_TRUE(enterWithHint("搅拌！"));
}

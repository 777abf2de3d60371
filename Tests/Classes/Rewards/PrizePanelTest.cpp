#include <gtest/gtest.h>

#include "Classes/Rewards/PrizePanel.h"
#include "Tests/Support/Game.h"

using namespace engine;

// As every layer that plays out: whoever is called still finds the panel in its place, and a second close is lost.
TEST(PrizePanel, CallsBackOnceJustBeforeItGoes) {
    Game game;
    const WeakRef<PrizePanel> panel = StudioLayer::showOnTop(PrizePanel::createForCoins(50));
    int calls = 0;
    bool wasInPlace = false;
    panel->close([&] {
        ++calls;
        wasInPlace = panel && panel->getParent();
    });
    panel->close([&] { ++calls; });
    game.seconds(2);
    EXPECT_FALSE(panel);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(wasInPlace);
}

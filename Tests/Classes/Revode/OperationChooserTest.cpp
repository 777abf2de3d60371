/*
 * Walks through the scene that a chosen cake opens, where the player can buy it baked, decorate
 * it, bake it or go back to the shop. What the scene offers depends on the stock of that cake and
 * on whether it is researched.
 */
#include <gtest/gtest.h>

#include "Classes/GameData/CakeDataManager.h"
#include "Classes/Revode/OperationChooseScene.h"
#include "Tests/Support/Game.h"

using drive::find;

namespace {
// In a new save the first cake is already researched and the last one is not.
constexpr int kFirstCake = 10100;
constexpr int kLastCake = 10600;
}  // namespace

TEST(OperationChooser, SellsABakedCakeToDecorate) {
    Game game({.coins = 500});
    const CakeDataInfo* cake = CakeDataManager::getInstance()->getCakelInfo(kFirstCake);
    game.open(OperationChooseScene::createScene(kFirstCake));
    game.waitStill("btn_buy");
    EXPECT_EQ(game.text("Text_title"), cake->get_name());
    EXPECT_EQ(game.text("Text_price"), std::to_string(cake->get_embryo_price()));
    // Buying and decorating exclude each other: with no stock there is just the purchase, and with
    // one cake in stock just the decorating.
    EXPECT_FALSE(find("btn_make"));

    game.tap("btn_buy");
    EXPECT_EQ(game.coins(), 500 - cake->get_embryo_price());
    EXPECT_EQ(game.text("Text_count"), "1");
    EXPECT_FALSE(find("btn_buy"));

    game.tap("btn_make");
    game.wait("CakeView");
    // Entering the decorating view uses up the cake, so the stock goes from 1 back to 0.
    EXPECT_EQ(CakeDataManager::getInstance()->getCakeEmbryoNum(kFirstCake), 0);
}

TEST(OperationChooser, OffersTheExchangeWhenCoinsAreShort) {
    Game game({.coins = 1, .diamonds = 9});
    game.open(OperationChooseScene::createScene(kFirstCake));
    game.tapWhenStill("btn_buy");
    EXPECT_TRUE(find("ExchangePopup"));
    EXPECT_EQ(game.coins(), 1);
    EXPECT_EQ(CakeDataManager::getInstance()->getCakeEmbryoNum(kFirstCake), 0);
}

TEST(OperationChooser, ACakeThatIsNotResearchedIsNeitherSoldNorDecorated) {
    Game game;
    game.open(OperationChooseScene::createScene(kLastCake));
    game.tapWhenStill("btn_make");
    // Two seconds would be enough for a scene change to show, so still finding the chooser means
    // the tap was refused.
    game.seconds(2);
    ASSERT_TRUE(find("OperationChooseScene"));
    EXPECT_FALSE(find("btn_buy"));

    game.tap("btn_map");
    game.wait("MainRevodeScene");
}

TEST(OperationChooser, BakeLeadsToTheKitchen) {
    Game game;
    game.open(OperationChooseScene::createScene(kFirstCake));
    game.tapWhenStill("btn_bake");
    game.wait("FactoryScene");
}

/*
 * Buys decorating items through the cells of the item list and checks what reaches stock and what
 * leaves the purse. The first two tests play a Decorating game by taps and drags; the last puts a
 * bare cell into a Game and takes it away before its answers come. Stock, coins and diamonds live
 * in the game's singletons, so each result is read there and not from the cell.
 */
#include <gtest/gtest.h>

#include "Classes/Decoration/DecorateItemView.h"
#include "Classes/Rewards/BVRewardManager.h"
#include "Tests/Support/Decorating.h"

using namespace engine;
using drive::find;
using drive::textOf;
using D = Decorating;

namespace {

constexpr int kDiamondItem = 1030405;

int priceOf(int item) { return DecorateDataManager::getInstance()->getDecorateInfo(item)->get_gold(); }

}  // namespace

TEST(DecorateItemView, ATapOrAPullBuysOneOnlyWhenNoneIsOwned) {
    Decorating game(D::kHeart, {D::kGanache + 1}, {.coins = 100});
    Node* cell = game.bot.reveal(D::kGanache);
    EXPECT_EQ(textOf(find("price_label_coin/price", cell)), std::to_string(priceOf(D::kGanache)));
    EXPECT_FALSE(find("amount", cell) || find("demand_hint", cell));

    game.tap(cell);
    // The second tap finds one owned and buys nothing: the amount stays "/1", and the coins below
    // drop by one price for this item.
    game.tap(cell);
    EXPECT_EQ(textOf(find("amount", cell)), "/1");
    EXPECT_FALSE(find("price_label_coin", cell));
    EXPECT_TRUE(drive::findImage("guide/hand.png"));

    // The pull ends with the purchase, so it paints nothing.
    game.bot.pickUp(D::kGanache + 1);
    game.glide(0, drive::middleOf(&D::cake()));
    game.up(0);
    EXPECT_EQ(D::stock(D::kGanache + 1), 1);
    EXPECT_FALSE(find("SmearBone"));
    EXPECT_TRUE(find("demand_hint", game.bot.reveal(D::kGanache + 1)));
    EXPECT_EQ(game.coins(), 100 - priceOf(D::kGanache) - priceOf(D::kGanache + 1));
    game.seconds(2);
    EXPECT_FALSE(drive::findImage("guide/hand.png"));
}

TEST(DecorateItemView, ADiamondItemIsFreeForAWholeVideoAndCostsDiamondsWithoutOne) {
    using Video = JavaHost::Video;
    // With a video on offer the cell is free and the 3 diamonds stay, but a skipped video gives no
    // item. Without one the price is a diamond: 3 becomes 2, and a player with 0 gets nothing.
    const struct {
        Video video;
        int diamonds;
        const char* label;
        int stockAfter, diamondsAfter;
    } cases[] = {{Video::Watch, 3, "getfree_label", 1, 3},
                 {Video::Skip, 3, "getfree_label", 0, 3},
                 {Video::None, 3, "price_label_jewel", 1, 2},
                 {Video::None, 0, "price_label_jewel", 0, 0}};
    for (const auto& c : cases)
        inOwnProcess([&] {
            Decorating game(D::kHeart, {}, {.coins = 100, .diamonds = c.diamonds});
            game.host().setVideo(c.video);
            game.goTo("heart_chocolate");
            EXPECT_TRUE(find(c.label, game.bot.reveal(kDiamondItem))) << c.label;
            game.bot.obtain(kDiamondItem);
            EXPECT_EQ(D::stock(kDiamondItem), c.stockAfter);
            EXPECT_EQ(D::stock(D::kChocolate), 0);
            EXPECT_EQ(game.diamonds(), c.diamondsAfter);
            EXPECT_EQ(game.coins(), 100);
        });
}

TEST(DecorateItemView, AnswersThatComeAfterTheCellHasGoneDoNotReachIt) {
    Game game({.coins = 1, .diamonds = 1});
    auto* cell = DecorateItemView::create(D::kHeart, DecorateDataManager::getInstance()->getDecorateInfo(D::kGanache));
    game.scene()->addChild(cell);
    // One coin does not cover the price, so the selection fails and leaves the exchange popup
    // open.
    EXPECT_FALSE(cell->select(false));
    cell->removeFromParent();
    BVRewardManager::getInstance()->showRewardAd(std::to_string(D::kGanache));
    game.seconds(1);
    EXPECT_EQ(D::stock(D::kGanache), 0);

    game.tapWhenStill("ExchangePopup/btn_ok");
    game.waitGone("ExchangePopup");
    EXPECT_EQ(D::stock(D::kGanache), 1);
    // The exchange adds 60 coins to the first 1, and the price comes off those 61, all without the
    // cell.
    EXPECT_EQ(game.coins(), 61 - priceOf(D::kGanache));
}

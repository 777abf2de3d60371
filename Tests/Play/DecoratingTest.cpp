/*
 * Plays cake decorating with a bot and with raw finger moves, then weighs three ledgers against
 * each other: what lies on the cake, what is left in stock and what is left in the purse. Cases
 * that loop over cakes run the body in inOwnProcess, because the item data and the stored cakes
 * sit in singletons that would otherwise carry over to the next cake. Money, decorations and stock
 * are read from the game's own managers, while the bot supplies what it used or had to leave out.
 */
#include "Tests/Support/Decorating.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "Classes/Decoration/Album/UserCakeStorageManager.h"
#include "Engine/core/Random.h"
#include "Engine/render/Image.h"
#include "Tests/Support/Shop.h"

using namespace engine;
using drive::Decorator;
using drive::find;

namespace {

// Whether the picture has anything but white in that row, counted from the top.
bool hasCakeIn(const Image& picture, int row) {
    // The comparison takes in alpha, so a white pixel that is not fully opaque counts as cake too.
    for (int x = 0; x < picture.getWidth(); ++x)
        if (picture.getPixel(x, row) != Color4B{255, 255, 255, 255}) return true;
    return false;
}

}  // namespace

// Spends from a known purse and counts down by the price of what ended up on the cake. An item
// that was paid for but not placed, or placed but not paid for, upsets the sums or the stock at
// the end.
TEST(Decorating, EveryCakeTakesEveryStepAndCostsExactlyWhatIsOnIt) {
    constexpr int kCoins = 1000, kDiamonds = 9;
    for (const int cakeId : {10100, 10200, 10300, 10400, 10500, 10600})
        inOwnProcess([&] {
            SCOPED_TRACE(cakeId);
            Decorating game(cakeId, {}, {.coins = kCoins, .diamonds = kDiamonds});
            game.host().setVideo(JavaHost::Video::None);
            game.bot.playSteps(Decorator::Style::Rich);

            std::vector<int> onCake = Decorating::cake().getCakeDecorations();
            // The scraper is listed among the decorations, so it has to go before the list is
            // matched with the bot's and priced below.
            std::erase(onCake, CakeView::kScraperId);
            EXPECT_GE(onCake.size(), 6u);
            // The match is one to one: an item the bot used twice must also be on the cake twice.
            EXPECT_THAT(onCake, testing::UnorderedElementsAreArray(game.bot.getUsed()));
            // The purse and the photo are looked at after this, since the photo comes from a
            // finished cake.
            game.bot.finish();

            const DecorateDataManager* items = DecorateDataManager::getInstance();
            int coins = kCoins, diamonds = kDiamonds;
            // An item that lies on the cake twice is charged twice, and one with both prices
            // lowers both sums.
            for (const int item : onCake) {
                coins -= items->getDecorateInfo(item)->get_gold();
                diamonds -= items->getDecorateInfo(item)->get_diamond();
            }
            EXPECT_EQ(game.coins(), coins);
            EXPECT_EQ(game.diamonds(), diamonds);
            // The purse started with no stock, so anything left here was bought and never used.
            for (const DecorateInfo* item : items->getAllDecorateInfo())
                EXPECT_EQ(Decorating::stock(item->get_id()), 0) << item->get_id();

            // Pending writes must be over before the photo's file is opened below.
            UserCakeStorageManager::getInstance()->finishWrites();
            const auto photos = UserCakeStorageManager::getInstance()->getDatasByReferenceCakeId(cakeId);
            // A fatal check, because photos[0] is read next; it leaves the lambda, and the other
            // cakes still run.
            ASSERT_EQ(photos.size(), 1u);
            const Image* photo = Image::createWithFile(photos[0]->getCanvasPath());
            ASSERT_TRUE(photo);
            // Cake in the first or last row would mean that the picture was cut off at that edge.
            EXPECT_FALSE(hasCakeIn(*photo, 0) || hasCakeIn(*photo, photo->getHeight() - 1)) << "it is whole";
            // Rows count from the top, so this point is 120 rows up from the bottom edge: in a
            // picture 1000 high, row 880.
            EXPECT_NE(photo->getPixel(50, photo->getHeight() - 120), (Color4B{255, 255, 255, 255}))
                << "the plate is below";
        });
}

// Follows one cake from the shop's shelf to the stored photo by way of the real buttons, where the
// other cases open the decorating scene directly.
TEST(Decorating, TheShelfLeadsToACakeForFunItsPhotoAndBackToTheShop) {
    Shop shop({.coins = 500, .day = 2});
    shop.seconds(3);
    shop.tap("btn_click");
    shop.wait("EmbryoChooseLayer");
    EXPECT_FALSE(find("CakeView"));
    shop.seconds(1);
    shop.tapWhenStill("btn_buy");

    Decorator bot(shop);
    // The cake just bought has already left the shelf's stock by the time it is being decorated.
    EXPECT_EQ(CakeDataManager::getInstance()->getCakeEmbryoNum(bot.getCakeId()), 0);
    bot.playSteps(Decorator::Style::Bare);
    shop.tapWhenStill("btn_affirm");
    shop.seconds(2);
    // Fatal, since the tap below would otherwise land on some other screen.
    ASSERT_TRUE(find("PhotoPreviewLayer"));
    EXPECT_EQ(shop.setting("isFirstDecorate"), "false");

    // This is a bare point rather than a button; touching it leaves the preview, and btn_help
    // shows that the shop is back.
    shop.tap(Vec2(10, 300));
    shop.waitStill("btn_help");
    EXPECT_EQ(UserCakeStorageManager::getInstance()->getCakeDatas().size(), 1u);
}

// The rule under test is conservation: for each item, stock plus pieces on the cake stays at
// kEach, whatever the fingers do.
TEST(Decorating, TwoCarelessFingersNeitherLoseNorGainAnItem) {
    constexpr int kEach = 3;
    for (const int cakeId : {Decorating::kCupcakes, Decorating::kDoll})
        inOwnProcess([&] {
            SCOPED_TRACE(cakeId);
            // With an empty purse nothing can be bought, so the total of an item cannot grow in a
            // lawful way.
            Decorating game(cakeId, {}, {.coins = 0, .diamonds = 0});
            game.host().setVideo(JavaHost::Video::None);
            DecorateDataManager* items = DecorateDataManager::getInstance();
            for (const DecorateInfo* item : items->getAllDecorateInfo())
                items->updateCurrentDecorateItemCount(item->get_id(), kEach);
            while (!game.bot.getStep().get_showPrevious() || !game.bot.getStep().get_showPanel()) game.bot.next();

            const Rect list = find("DragScrollView")->getWorldBoundingBox();
            // The spread is lopsided, 220 points down but 120 up, around the middle of the cake.
            const auto onCake = [] {
                return drive::middleOf(&Decorating::cake()) +
                       Vec2(Random::between(-220, 220), Random::between(-220, 120));
            };
            for (int round = 0; round < 300; ++round) {
                // Some gestures begin on the cake itself and the others at a random height in the
                // list.
                const Vec2 start =
                    Random::between(0, 3) == 0 ? onCake() : list.middle() + Vec2(0, Random::between(-200, 200));
                game.down(0, start);
                // The first pull goes sideways out of the list; the finger heads for the cake
                // after that.
                game.glide(0, start - Vec2(60, 0), 3);
                game.glide(0, onCake(), Random::between(1, 8));
                const char* button = Random::between(0, 2) == 0 ? "btn_previous" : "btn_next";
                // Finger 0 is still down here, so the step changes in the middle of a drag. The
                // button is looked up first because not every step shows both.
                if (Random::between(0, 3) == 0 && find(button)) game.tapAside(button);
                game.glide(0, onCake(), Random::between(1, 20));
                game.up(0);
                // Reaching for an item that has run out brings word that there is no money.
                for (int tries = 0; tries < 5 && find("PopupMessage"); ++tries) {
                    // The message may go away by itself during this second, hence the second look
                    // before the tap.
                    game.seconds(1);
                    if (find("PopupMessage")) game.tap("PopupMessage/btn_ok");
                }
            }

            const std::vector<int> decorations = Decorating::cake().getCakeDecorations();
            // Guards against an empty run, in which the sums below would hold without a single
            // item having been moved.
            EXPECT_GE(decorations.size(), 5u);
            // The stock is read after this call and the list of decorations before it, so the two
            // are compared in that order.
            Decorating::cake().syncCakeCandyAndSmearItemData();
            for (const DecorateInfo* item : items->getAllDecorateInfo()) {
                const int id = item->get_id();
                // Needed beside the sum: four pieces on the cake and a stock of -1 would also add
                // up to 3.
                EXPECT_GE(Decorating::stock(id), 0) << id;
                EXPECT_EQ(Decorating::stock(id) + std::ranges::count(decorations, id), kEach) << id;
            }
        });
}

// The bot takes the neighbour of what was ordered, and its list of missed items names that
// neighbour, not the ordered one.
TEST(Decorating, TheBotCanGetAnOrderWrongAndLeavesOutWhatItCannotAfford) {
    // Enough for the ganache alone.
    const int coins = 20;
    Decorating game(Decorating::kHeart, {Decorating::kGanache, Decorating::kBorder}, {.coins = coins, .diamonds = 0});
    game.bot.playSteps(Decorator::Style::Wrong);
    // ElementsAre allows nothing else on the cake, so the 20 coins went on this one item.
    EXPECT_THAT(Decorating::cake().getCakeDecorations(), testing::ElementsAre(Decorating::kGanache + 1));
    EXPECT_THAT(game.bot.getMissed(), testing::ElementsAre(Decorating::kBorder + 1));
    // A cake that lacks part of its order must still be able to reach the end.
    game.bot.finish();
}

// A child who cannot read, and does only what the hand does.
TEST(Decorating, CopyingTheHandFillsTheOrderAndFinishesTheCake) {
    const std::pair<int, std::vector<int>> orders[] = {
        {Decorating::kBirthday, {}},
        {Decorating::kCupcakes, {}},
        {Decorating::kDoll, {}},
        {10500, {}},
        {10600, {}},
        // The last of a panel's items is out of sight at first.
        {Decorating::kHeart, {Decorating::kGanache + 4, Decorating::kFlower + 1, Decorating::kFlower + 4}},
    };
    for (const auto& [cakeId, extras] : orders)
        inOwnProcess([&] {
            SCOPED_TRACE(cakeId);
            constexpr int kMostGestures = 40;
            Decorating game(cakeId, extras);
            // A stored photo of this cake is the sign that the game is over.
            const auto isFinished = [&] {
                return !UserCakeStorageManager::getInstance()->getDatasByReferenceCakeId(cakeId).empty();
            };
            for (int gestures = 0; !isFinished(); ++gestures) {
                // Bounds the loop, so a hand that keeps showing the same gesture fails the case
                // instead of running forever.
                ASSERT_LT(gestures, kMostGestures);
                std::vector<Vec2> path;
                // Notes where the hand is at each frame until it hides. The hand must be visible
                // when wait returns, or front() below would be called on an empty path.
                for (const Node* hand = game.wait("GestureHand"); hand->isVisible(); game.frames())
                    path.push_back(hand->getWorldPosition());
                game.down(0, path.front());
                // The hand rests at times, and a finger that stays in place sends no move; the
                // first point is skipped as well, since the finger went down there.
                for (const Vec2 point : path)
                    if (point != game.getFinger(0)) game.move(0, point);
                game.up(0);
            }

            const std::vector<int> onCake = Decorating::cake().getCakeDecorations();
            // More than the extras may be on the cake, because the hand also leads through the
            // other panels.
            EXPECT_THAT(onCake, testing::IsSupersetOf(extras));
            EXPECT_GE(onCake.size(), 4u) << "something from every panel";
            game.seconds(1);
            EXPECT_FALSE(find("GestureHand") || find("wish"));
        });
}

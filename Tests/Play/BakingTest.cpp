/*
 * Plays the baking step by touch, from loading the moulds and working the switch to the result and
 * the cake's arrival on the decorating table. The helpers build on one another: loadFirstOven()
 * leaves a full oven that is switched off, and bakeHeart() goes on until the cake is done but not
 * collected. Time, money and adverts are checked at their limits, just before and just after.
 * Cases that need a fresh game run in a process of their own, because the data managers are shared
 * by everything in one process.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Classes/GameData/OvenDataManager.h"
#include "Classes/Rewards/BVRewardManager.h"
#include "Engine/render/Image.h"
#include "Engine/storage/FileUtils.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/Making.h"
#include "Tests/Support/TempFolder.h"

using namespace engine;
using namespace drive;
using namespace making;
using testing::IsEmpty;

namespace {

constexpr int kHeart = 10300;

// Counts the cakes that are baked but not yet on the decorating table; it drops by one when a cake
// goes there.
int stock(int cakeId = kHeart) { return CakeDataManager::getInstance()->getCakeEmbryoNum(cakeId); }

// The first oven is done after 8 seconds, burns after 12 and gives up after 15.
void loadFirstOven(Game& game) {
    game.tapWhenStill("oven1");
    loadOven(game);
    game.waitStill("btn_switch");
}

void bakeHeart(Game& game) {
    openStep(game, "BakeLayer", kHeart);
    loadFirstOven(game);
    bakeUntilDone(game);
    game.waitStill("btn_complete");
}

// Reports a watched video straight to the manager, whether or not one was asked for. The tests use
// it for reports that nobody is waiting for, which must change nothing.
void reportVideo(Game& game) {
    BVRewardManager::getInstance()->exitRewardAD("", 1, false, RewardCode::SUCCESS);
    game.frames(2);
}

class EveryCake : public testing::TestWithParam<int> {};

TEST_P(EveryCake, IsBakedByTouchAndArrivesOnTheDecoratingTable) {
    const int id = GetParam();
    Game game;
    const LogCapture log;
    game.open(FactoryScene::createScene(id));
    bakeCake(game);

    game.waitStill("CakeView");
    EXPECT_TRUE(findImage("yinying_" + std::to_string(id) + ".png"));
    EXPECT_TRUE(cake(id)->isResearched());
    EXPECT_EQ(stock(id), 0) << "the one cake of the bake is on the table";
    // The number in the log line comes from the id: 10300 / 100 - 100 gives 3, so RD_Cake3. It
    // must be logged once for each cake.
    EXPECT_EQ(log.count("RD_Cake" + std::to_string(id / 100 - 100)), 1);
    EXPECT_THAT(loops(), IsEmpty());
    EXPECT_THAT(FileUtils::getInstance()->getMissingFiles(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Baking, EveryCake, testing::Values(10100, 10200, 10300, 10400, 10500, 10600));

TEST(Baking, AnOvenIsBoughtByATapAndIsKept) {
    const TempFolder saves;
    // The first run starts with money, the second with an empty Save, so that it goes on with what
    // the first left on the disk. Whether coins are set tells the two apart below.
    for (const Save& save : {Save{.coins = 430, .diamonds = 20}, Save{}}) {
        inOwnProcess([&] {
            Game game(save, {.dataDir = saves.path()});
            openStep(game, "BakeLayer");
            EXPECT_EQ(find("oven2/price") != nullptr, save.coins.has_value());

            // Backing out of both popups must leave the third oven unbought, in the second run
            // too.
            game.tap("oven3");
            game.tapWhenStill("ExchangePopup/btn_cancel");
            game.waitGone("ExchangePopup");
            game.tapWhenStill("PopupMessage/btn_ok");
            game.waitGone("PopupMessage");
            EXPECT_TRUE(find("oven3/price"));

            const Vec2 oven = middleOf(find("oven2"));
            // 16 units of movement count as a swipe and 14 still as a tap, so the limit lies
            // between them.
            game.drag(oven, oven + Vec2(16, 0));
            game.seconds(1);
            EXPECT_EQ(findAll("OvenView").size(), 3u) << "a swipe chooses nothing";

            game.drag(oven, oven + Vec2(14, 0));
            loadOven(game);
            EXPECT_EQ(findAll("OvenView").size(), 1u);
            EXPECT_FALSE(find("oven2/price"));
            EXPECT_TRUE(findImage("bar_2.png"));
            // 430 less the price of 400. The second run ends with the same 30, so an oven already
            // bought is not paid for again.
            EXPECT_EQ(game.coins(), 30);
        });
    }
}

TEST(Baking, EachMouldTakesAFreePlaceWithinReachAndOnlyThenDoesTheSwitchWork) {
    Game game;
    openStep(game, "BakeLayer", 10500);
    // Worked out from the screen and not looked up, so the tap lands there even while the switch
    // is not ready to answer.
    const Vec2 switchPlace(game.getScreenSize().width / 2 + 304, 76);
    game.tapWhenStill("oven1");
    game.frames(2);
    game.tap(switchPlace);

    const Vec2 home = game.waitStill("hintHand")->getWorldPosition();
    const Vec2 shelf = find("place")->getWorldPosition();
    // Drags the waiting mould to a point and returns how many are in the oven afterwards. Each
    // next mould waits at the same spot, so home stays valid.
    const auto dropAt = [&](Vec2 point) {
        game.drag(home, point);
        game.seconds(1);
        return findAll("oven1/MouldView").size();
    };
    // The reach of a place ends between 99 and 101 units. A mould let go at 99 is also pulled onto
    // the place exactly, as checked below.
    EXPECT_EQ(dropAt(shelf + Vec2(0, 101)), 0u);
    EXPECT_EQ(dropAt(shelf + Vec2(0, 99)), 1u);
    EXPECT_EQ(dropAt(shelf), 1u) << "the place is taken";
    EXPECT_EQ(find("oven1/MouldView")->getWorldPosition(), shelf);
    // One mould of three is in, so the switch must do nothing yet.
    game.tap(switchPlace);
    EXPECT_THAT(loops(), IsEmpty());

    // Looked up anew each time, since a place that is taken is no longer in the list. Index 1 is
    // the second of the two still free, and index 0 is then the last one.
    EXPECT_EQ(dropAt(findAll("place")[1]->getWorldPosition()), 2u);
    EXPECT_EQ(dropAt(findAll("place")[0]->getWorldPosition()), 3u);
    game.tap(switchPlace);
    game.wait("switch_highlight");
    for (const char* piece : {"panada.png", "panada_2.png", "panada_3.png", "10500.png", "10500_2.png", "10500_3.png"})
        EXPECT_TRUE(findImage(piece)) << piece;
}

TEST(Baking, SwitchingOffPausesFinishesOrFailsByTheTimeBaked) {
    // A tenth of a second on either side of the limits at 8 and 12 seconds.
    const struct {
        float seconds;
        const char* offered;
    } cases[] = {{7.9f, "start_hint"}, {8.1f, "btn_complete"}, {11.9f, "btn_complete"}, {12.1f, "btn_replay"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        inOwnProcess([&] {
            Game game;
            openStep(game, "BakeLayer");
            loadFirstOven(game);
            // With a long pause in the middle, which must not count.
            for (int half = 0; half < 2; ++half) {
                game.tap("btn_switch");
                // Half the time, less a little for the frames that the taps themselves take: 7.9
                // seconds give two halves of 3.92.
                game.seconds(c.seconds / 2 - 0.03f);
                EXPECT_FALSE(loops().empty());
                game.tap("btn_switch");
                EXPECT_THAT(loops(), IsEmpty());
                // Longer than the 15 seconds after which the oven gives up, so a pause that
                // counted would burn the cake in every case.
                game.seconds(20);
            }
            EXPECT_TRUE(find(c.offered));
            // The cursor's place on the bar is the time baked as a share of the 15 seconds: 7.9
            // gives about 0.53.
            EXPECT_NEAR(find("cursor")->getPositionX() / find("controls/bar")->getContentSize().width, c.seconds / 15,
                        0.01f);
            EXPECT_EQ(find("soot") != nullptr, c.seconds > 12);
        });
    }
}

// Holds the drawn bars to the numbers in the table: whoever changes an oven's times has to change
// its picture too.
TEST(Baking, TheGreenOfEachBarIsItsOvensDoneWindow) {
    Game game;
    for (const OvenDataInfo* oven : OvenDataManager::getInstance()->getAllOvenInfo()) {
        const std::string id = std::to_string(oven->get_id());
        const Image* bar = Image::createWithFile("ui_public/makecake/motion/mould/bar_" + id + ".png");
        const auto isGreenAt = [&](float seconds) {
            // Time runs along the width. With 15 seconds in all, second 8.1 is read at 0.54 of the
            // width.
            const Color4B pixel = bar->getPixel(seconds / oven->get_allTime() * bar->getWidth(), bar->getHeight() - 20);
            return pixel.g > pixel.r + 60;
        };
        EXPECT_FALSE(isGreenAt(oven->get_finishTime() - 0.1f)) << id;
        EXPECT_TRUE(isGreenAt(oven->get_finishTime() + 0.1f)) << id;
        EXPECT_TRUE(isGreenAt(oven->get_failedTime() - 0.1f)) << id;
        EXPECT_FALSE(isGreenAt(oven->get_failedTime() + 0.1f)) << id;
    }
}

TEST(BakeResult, AForgottenCakeBurnsYieldsNothingAndIsTriedAgain) {
    Game game;
    openStep(game, "BakeLayer", kHeart);
    loadFirstOven(game);
    game.tap("btn_switch");
    // Well past the 15 seconds, so the oven stops without a touch, and the result must open only
    // once.
    game.seconds(20);
    EXPECT_EQ(findAll("BakeResultLayer").size(), 1u);
    EXPECT_THAT(loops(), IsEmpty());
    reportVideo(game);
    EXPECT_FALSE(find("btn_get")) << "the video was for something else";

    // Kept as a point, because the button may be gone by the second tap. Two quick taps must still
    // start only one new try.
    const Vec2 retry = middleOf(find("btn_replay"));
    game.tap(retry);
    game.tap(retry);
    game.waitGone("BakeResultLayer");
    EXPECT_EQ(findAll("BakeLayer").size(), 1u);
    EXPECT_FALSE(cake(kHeart)->isResearched());
    EXPECT_EQ(stock(), 0);

    bakeCake(game);
    game.wait("DecorateScene");
    EXPECT_TRUE(cake(kHeart)->isResearched());
}

TEST(BakeResult, OnlyAWatchedVideoDoublesTheCakeAndNothingCountsTwice) {
    using enum JavaHost::Video;
    // What happens after the offer is accepted: only a video watched to the end gives two cakes.
    // Skipping it, or having none after all, still leaves the one that was baked.
    for (const auto& [video, cakes] : {std::pair{Watch, 2}, {Skip, 1}, {None, 1}}) {
        SCOPED_TRACE(static_cast<int>(video));
        inOwnProcess([&] {
            Game game;
            bakeHeart(game);
            const Vec2 offer = middleOf(game.wait("btn_double"));
            // Set only after the offer is in view, since with no video ready there would be no
            // button to tap.
            game.host().setVideo(video);
            game.tap(offer);
            game.tap(offer);
            const Vec2 collect = middleOf(game.waitStill("btn_get"));
            // A further success after the outcome is settled must neither open a second result nor
            // add a cake.
            reportVideo(game);
            EXPECT_EQ(findAll("btn_get").size(), 1u);
            EXPECT_THAT(game.text("icon_embryo/price"), testing::EndsWith(std::to_string(cakes)));

            // The second tap must not collect again: the stock is exactly what the result
            // promised, and one of it then goes to the table.
            game.tap(collect);
            game.tap(collect);
            EXPECT_EQ(stock(), cakes);
            game.waitStill("CakeView");
            EXPECT_EQ(stock(), cakes - 1);
        });
    }
}

TEST(BakeResult, TheVideoIsOfferedOnlyWhileOneIsReady) {
    Game game;
    game.host().setVideo(JavaHost::Video::None);
    bakeHeart(game);
    EXPECT_FALSE(find("btn_double"));

    game.host().setVideo(JavaHost::Video::Watch);
    // The result is already open when the video arrives, so the offer has to appear in place.
    BVRewardManager::getInstance()->onAdsLoaded(ADS_TYPE_REWARDED);
    EXPECT_TRUE(find("btn_double"));
}

}  // namespace

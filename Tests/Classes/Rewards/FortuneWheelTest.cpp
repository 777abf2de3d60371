/*
 * Plays the prize wheel with a controlled clock. The draw depends on the current second, so a test
 * moves time on until the wanted prize comes up, presses a button at once, waits for the collect
 * button and then collects. What stands under the pointer, what the popup shows and what the
 * player owns are compared for the same turn. The remaining tests cover the countdowns, the rising
 * price, videos that are missing, skipped or late, and a process that ends in the middle of a
 * turn.
 */
#include <gmock/gmock.h>

#include "Classes/GameData/DecorateDataManager.h"
#include "Classes/GameData/PropManager.h"
#include "Classes/KivraFramework/LocalizedText.h"
#include "Classes/Rewards/Wheel/FortuneWheelController.h"
#include "Classes/Rewards/Wheel/Weight.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/Shop.h"
#include "Tests/Support/TempFolder.h"

using namespace engine;
using testing::ElementsAre;
using testing::StartsWith;
using Video = JavaHost::Video;

namespace {

constexpr int kDay = 24 * 60 * 60;
// The weights add up to 1000, so each is a chance in thousandths. They must equal those the wheel
// draws with, or the prize foreseen here would not be the one it stops at.
const std::vector<int> kWeights{2, 1, 80, 300, 17, 600};
// The order is that of the weights: kDecoration is 5 and has 600 tickets, kManyDiamonds is 1 and
// has a single one.
enum { kThousandCoins, kManyDiamonds, kOutfit, kHundredCoins, kTenDiamonds, kDecoration };

// The shop with its wheel open.
class Wheel : public Shop {
public:
    // No coins are needed by default, because the first turn is free.
    explicit Wheel(const Save& save = {.coins = 0}, const drive::Options& options = {}) : Shop(save, options) {
        openWheel();
    }

    void openWheel() {
        tapWhenStill("btn_raffle");
        waitStill("btn_coin");
    }

    // Moves the clock on to the start of a second in which that prize is drawn.
    static void waitForLuck(int prize) {
        // The clock moves at least one second even if the present one would do. A rare prize can
        // take many minutes of game time, which also run off any countdown, so tests that read a
        // countdown ask for a frequent prize.
        do Clock::set(Clock::nowSeconds() + 1);
        while (Weight::GetWeightIndex(kWeights) != prize);
    }

    void press(const std::string& button) { tap("FortuneWheel/" + button); }

    void turn(int prize, const std::string& button = "btn_coin") {
        waitForLuck(prize);
        // Nothing may come between finding the second and pressing, since a later second can draw
        // another prize.
        press(button);
        waitStill("FortuneWheel/btn_get");
    }

    void collect() {
        press("btn_get");
        // Waiting for the button to go keeps the next press from falling into the closing of the
        // popup.
        waitGone("FortuneWheel/btn_get");
    }

    bool turns() {
        // Half a second of game time passes in this check, and a wheel at rest keeps exactly the
        // same angle.
        const float before = drive::find("raffle")->getRotation();
        seconds(0.5f);
        return drive::find("raffle")->getRotation() != before;
    }
};

// The picture and the number that stand highest on the wheel.
std::pair<std::string, std::string> underPointer() {
    const auto counts = drive::findAll("raffle/count");
    // The highest count label marks the winning segment; the next check makes sure it stands right
    // below or above the pointer, within 2 units, and not off to one side.
    const Node* top = *std::ranges::max_element(counts, {}, [](Node* count) { return drive::middleOf(count).y; });
    EXPECT_NEAR(drive::middleOf(top).x, drive::middleOf(drive::find("pointer")).x, 2);
    const std::string count = drive::textOf(top);
    // The picture is the first child of the segment. The text is cut from its first digit other
    // than zero, so a prefix before the number does not matter.
    return {drive::imageOf(top->getParent()->getChildren().front()), count.substr(count.find_first_of("123456789"))};
}

int stockOf(std::size_t position) {
    const auto* items = DecorateDataManager::getInstance();
    return items->getCurrentDecorateItemCount(items->getAllDecorateInfo().at(position)->get_id());
}

}  // namespace

TEST(FortuneWheel, EachPrizeHoldsItsOwnTickets) {
    // Tickets count from 1 and are handed out in running sums: 2, 3, 83, 383, 400, 1000. Ticket 83
    // is therefore the last of prize 2 and 84 the first of prize 3, while ticket 0 belongs to
    // nobody.
    const std::pair<int, int> holders[] = {{0, -1}, {1, 0},   {2, 0},   {3, 1},   {4, 2},   {83, 2},
                                           {84, 3}, {383, 3}, {384, 4}, {400, 4}, {401, 5}, {1000, 5}};
    for (const auto& [ticket, prize] : holders) EXPECT_EQ(Weight::holderOf(ticket, kWeights), prize) << ticket;
    EXPECT_EQ(Weight::GetWeightIndex(std::vector<int>{}), -1);
}

TEST(FortuneWheel, ATurnIsReadyASecondAfterItsCountdownEnds) {
    FortuneWheelController* turns = FortuneWheelController::getInstance();
    Clock::set(10 * kDay);
    turns->updateTimeRecord_ChargeFree();
    turns->updateTimeRecord_AdsFree();

    // At 300 seconds the video countdown already reads zero, but the turn is ready only at 301. A
    // clock set back lengthens the wait: four days back add 96 hours to the 24, shown as 120:00:00
    // with no wrap into days.
    const struct {
        int later;
        const char *free, *video;
        bool freeReady, videoReady;
    } cases[] = {{0, "24:00:00", "00:05:00", false, false},      {300, "23:55:00", "00:00:00", false, false},
                 {301, "23:54:59", "00:00:00", false, true},     {kDay, "00:00:00", "00:00:00", false, true},
                 {kDay + 1, "00:00:00", "00:00:00", true, true}, {-4 * kDay, "120:00:00", "96:05:00", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.later);
        Clock::set(10 * kDay + c.later);
        EXPECT_EQ(turns->getFreeTimeCD(), c.free);
        EXPECT_EQ(turns->getAdsFreeTimeCD(), c.video);
        EXPECT_EQ(turns->isChargeFreeCD_Ready(), c.freeReady);
        EXPECT_EQ(turns->isAdsFreeCD_Ready(), c.videoReady);
    }
}

TEST(FortuneWheel, TheSegmentUnderThePointerIsThePrizePaid) {
    Wheel game({.coins = 0, .diamonds = 0});
    const std::vector<Prop*> clothes = PropManager::getInstance()->getAllProps();
    // The first outfit not yet owned is the one the wheel is expected to offer.
    const Prop* outfit = *std::ranges::find(clothes, false, &Prop::getIsOwned);
    const int stock = stockOf(0);

    // The four numbers are running totals after the turn, not its gain: 1000 coins stay in the
    // rows that pay something else.
    const struct {
        int prize;
        std::string picture, count;
        long long coins, diamonds, outfits, decorations;
    } turns[] = {
        {kTenDiamonds, "icon_1.png", "10", 0, 10, 0, 0},
        {kThousandCoins, "coin_icon.png", "1000", 1000, 10, 0, 0},
        {kDecoration, DecorateDataManager::getInstance()->getAllDecorateInfo()[0]->get_decorateIcon(), "3", 1000, 10, 0,
         3},
        {kOutfit, outfit->getIcon(), "1", 1000, 10, 1, 3},
        {kHundredCoins, "coin_icon.png", "100", 1100, 10, 1, 3},
        {kManyDiamonds, "icon_1.png", "200", 1100, 210, 1, 3},
    };
    for (const auto& turn : turns) {
        SCOPED_TRACE(turn.prize);
        // Every turn has to be a free one, or its price would spoil the totals. The second that is
        // needed beyond a full day is added by waitForLuck.
        Clock::advance(kDay);
        game.turn(turn.prize);
        const auto [picture, count] = underPointer();
        EXPECT_THAT(picture, testing::EndsWith(turn.picture));
        EXPECT_EQ(count, turn.count);
        EXPECT_EQ(drive::imageOf(drive::find("icon_embryo/icon")), picture);
        EXPECT_THAT(game.text("icon_embryo/price"), testing::EndsWith(count));

        game.collect();
        EXPECT_THAT((std::vector<long long>{game.coins(), game.diamonds(), outfit->getIsOwned(), stockOf(0) - stock}),
                    ElementsAre(turn.coins, turn.diamonds, turn.outfits, turn.decorations));
    }
    // Once won, the outfit must give up its place on the wheel to something else.
    EXPECT_THAT(drive::imageOf(drive::find("raffle/dress_icon")), Not(testing::EndsWith(outfit->getIcon())));
}

TEST(FortuneWheel, TheDecorationsComeRoundEvenForAPlayerWhoTurnsAtOnce) {
    Wheel game({.coins = 100});
    const auto items = DecorateDataManager::getInstance()->getAllDecorateInfo();
    // The list's last entry is never offered, so the round goes from the one before it back to
    // position 0.
    const std::size_t lastOffered = items.size() - 2;
    // The wheel is already open at this point, so the turn must show the decoration it really pays
    // and not one drawn on the segment earlier.
    Settings::getInstance()->setInt("deco_flag", lastOffered);

    for (const std::size_t position : {lastOffered, std::size_t{0}}) {
        const int stock = stockOf(position);
        game.turn(kDecoration);
        EXPECT_THAT(underPointer().first, testing::EndsWith(items[position]->get_decorateIcon()));
        // The goods are there before the prize is collected. The second turn costs 100, which is
        // all the coins the player has.
        EXPECT_EQ(stockOf(position), stock + 3);
        game.collect();
    }
}

TEST(FortuneWheel, PaidTurnsGrowDearerUntilTheNextFreeOneEvenOverARestart) {
    const TempFolder data;
    const drive::Options options{.dataDir = data.path()};
    inOwnProcess([&] {
        Wheel game({.coins = 599}, options);
        EXPECT_TRUE(drive::find("txt_free") && !drive::find("coin_layout"));
        // The first turn is free, the next two cost 100 and 200: 599, 499, 299. The fourth would
        // cost 300, one coin more than is left.
        for (const int left : {599, 499, 299}) {
            game.turn(kDecoration);
            EXPECT_EQ(game.coins(), left);
            game.collect();
        }
        EXPECT_THAT(game.text("time_free"), StartsWith("23:5"));
    });
    inOwnProcess([&] {
        // The save is left empty so that coins and price come from the folder of the first run.
        Wheel game({}, options);
        EXPECT_EQ(game.text("Text_price"), "300");
        game.press("btn_coin");
        EXPECT_FALSE(game.turns());
        EXPECT_EQ(game.text("text_content"), localized(10700001));
        game.tapWhenStill("btn_ok");
        game.waitGone("PopupMessage");

        // After two days a free turn is ready again: the coins stay at 299 and the price falls
        // back to 100.
        Clock::advance(2 * kDay);
        game.turn(kDecoration);
        EXPECT_EQ(game.coins(), 299);
        EXPECT_EQ(game.text("Text_price"), "100");
    });
}

TEST(FortuneWheel, OnlyAWatchedVideoTurnsItAndThenNoneForFiveMinutes) {
    Wheel game;
    game.host().setVideo(Video::None);
    game.frames(2);
    game.press("btn_video");
    game.waitStill("btn_ok");
    EXPECT_EQ(game.text("text_content"), localized(10700014));
    game.tap("btn_ok");
    game.waitGone("PopupMessage");

    game.host().setVideo(Video::Skip);
    game.press("btn_video");
    // A skipped video neither turns the wheel nor starts the five minutes.
    EXPECT_FALSE(game.turns());
    EXPECT_FALSE(drive::find("time_ads"));

    game.host().setVideo(Video::Watch);
    game.turn(kHundredCoins, "btn_video");
    game.collect();
    EXPECT_EQ(game.coins(), 100);
    // A turn by video leaves the free turn unspent.
    EXPECT_TRUE(drive::find("txt_free"));
    EXPECT_THAT(game.text("time_ads"), StartsWith("00:04:5"));
    game.press("btn_video");
    EXPECT_FALSE(game.turns());

    // The turn and the checks have already used up a few seconds, so 300 more carry the clock past
    // the end of the countdown.
    Clock::advance(300);
    game.waitGone("time_ads");
    game.press("btn_video");
    EXPECT_TRUE(game.turns());
}

TEST(FortuneWheel, NothingInterruptsATurnOrLosesItsPrize) {
    Wheel game({.coins = 100});
    const LogCapture log;
    game.waitForLuck(kHundredCoins);
    // Only the first press counts. Had the second started a paid turn, 100 coins would be gone and
    // the total below would not be 200.
    for (const char* button : {"btn_coin", "btn_coin", "btn_video", "btn_close"}) game.press(button);
    game.waitStill("FortuneWheel/btn_get");
    // The wheel must stay open while a prize waits, and two presses on the collect button pay it
    // once.
    game.press("btn_close");
    game.press("btn_get");
    game.collect();

    EXPECT_EQ(game.coins(), 200);
    EXPECT_FALSE(game.turns());
    EXPECT_EQ(log.count("lucky_wheel_click1"), 2);

    // A closing wheel takes no money.
    game.press("btn_close");
    game.press("btn_coin");
    game.waitGone("FortuneWheel");
    EXPECT_EQ(game.coins(), 200);
}

TEST(FortuneWheel, QuittingInTheMiddleOfATurnKeepsItsPrize) {
    const TempFolder data;
    inOwnProcess([&] {
        Wheel game({.coins = 0}, {.dataDir = data.path()});
        game.waitForLuck(kThousandCoins);
        // The process ends here without a collect, so the prize must be stored as soon as the turn
        // begins.
        game.press("btn_coin");
    });
    inOwnProcess([&] { EXPECT_EQ(Game({}, {.dataDir = data.path()}).coins(), 1000); });
}

TEST(FortuneWheel, ALateVideoWaitsForTheTurnUnderWayButIsNotSpentOnAClosedWheel) {
    Wheel game;
    // The video ends once while the wheel is closing, after a single frame, and once well after
    // that. Either way no video turn may be recorded as used.
    for (const int framesLate : {1, 60}) {
        game.host().setVideo(Video::Hold);
        game.press("btn_video");
        game.press("btn_close");
        game.frames(framesLate);
        game.host().setVideo(Video::Watch);
        game.seconds(1);
        EXPECT_EQ(game.setting("last_ads_free_time"), "");
        game.openWheel();
    }

    // Here the held video ends while a free turn is running. Its own turn must wait, then start by
    // itself after the first prize is collected, and only then does the video countdown show.
    game.host().setVideo(Video::Hold);
    game.press("btn_video");
    game.waitForLuck(kHundredCoins);
    game.press("btn_coin");
    game.host().setVideo(Video::Watch);
    game.waitStill("FortuneWheel/btn_get");
    game.collect();
    EXPECT_EQ(game.coins(), 100);
    EXPECT_TRUE(game.turns());
    EXPECT_TRUE(drive::find("time_ads"));
}

TEST(FortuneWheel, TheShopButtonAnnouncesEachReadyTurnOnce) {
    Shop game;
    const auto marked = [&] {
        game.seconds(1);
        return drive::find("btn_raffle/lock_getfree") != nullptr;
    };
    EXPECT_TRUE(marked());
    // The place is noted while the mark is shown, since the button must stand on exactly the same
    // spot once the mark is gone.
    const Vec2 place = drive::middleOf(drive::find("btn_raffle"));
    game.tap("btn_raffle");
    // Both turns are still unused, yet opening the wheel is enough to take the mark away.
    EXPECT_FALSE(marked());
    EXPECT_EQ(drive::middleOf(drive::find("btn_raffle")), place);

    FortuneWheelController::getInstance()->updateTimeRecord_ChargeFree();
    FortuneWheelController::getInstance()->updateTimeRecord_AdsFree();
    EXPECT_FALSE(marked());
    // The second that marked() lets pass covers the one needed beyond the 300 of the countdown.
    Clock::advance(300);
    EXPECT_TRUE(marked());
}

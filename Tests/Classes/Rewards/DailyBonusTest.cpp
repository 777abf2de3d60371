/*
 * Plays the daily bonus calendar through its nodes on screen and checks a claim by comparing what
 * the player owns before and after it. One helper turns the seven day cells into a short string,
 * the other takes a snapshot of goods keyed by picture, so the entry that moved also tells which
 * picture the hint has to show. The clock is set by hand, and a restart is played as two processes
 * that share a data folder. The last test leaves the screen out and feeds small tables straight to
 * the manager.
 */
#include <gmock/gmock.h>

#include "Classes/GameData/CakeDataManager.h"
#include "Classes/GameData/DecorateDataManager.h"
#include "Classes/Rewards/DailyBonus/DailyBonusLayer.h"
#include "Classes/Rewards/DailyBonus/DailyBonusManager.h"
#include "Engine/core/Clock.h"
#include "Tests/Support/Sandbox.h"
#include "Tests/Support/Shop.h"

using namespace engine;
using testing::ElementsAre;

namespace {

constexpr int kDay = 24 * 60 * 60;

// A letter a cell: "x" claimed, "o" today's, "X" both.
std::string calendar() {
    std::string cells;
    for (int day = 1; day <= 7; ++day) {
        const std::string cell = "day_" + std::to_string(day);
        // The two lookups add up to an index into the literal: day_p gives 1 and today gives 2, so
        // a cell that has both reads index 3, the "X", and a cell with neither reads index 0, the
        // dot.
        cells += ".xoX"[(drive::find(cell + "/day_p") ? 1 : 0) + (drive::find(cell + "/today") ? 2 : 0)];
    }
    return cells;
}

// How many the player has of everything that a bonus can pay, by its picture.
std::map<std::string, long long> belongings(const Game& game) {
    std::map<std::string, long long> held{{"coins", game.coins()}, {"diamonds", game.diamonds()}};
    const auto* decorations = DecorateDataManager::getInstance();
    // Counts are added up, so decorations that share an icon make one total and none hides
    // another.
    for (const DecorateInfo* item : decorations->getAllDecorateInfo())
        held[item->get_decorateIcon()] += decorations->getCurrentDecorateItemCount(item->get_id());
    const auto* cakes = CakeDataManager::getInstance();
    for (const CakeDataInfo* cake : cakes->getAllCakeInfo())
        held["lobby/icon/" + std::to_string(cake->get_cakeID()) + ".png"] = cakes->getCakeEmbryoNum(cake->get_cakeID());
    return held;
}

}  // namespace

TEST(DailyBonus, EightClaimsWalkTheWeekAndPayWhatTheCalendarShows) {
    Shop game({.coins = 0, .diamonds = 0});
    const std::map<std::string, std::string> paysForIcon{{"coin_icon.png", "coins"},
                                                         {"icon_1.png", "diamonds"},
                                                         {"random_deco_icon.png", "content/decorate/10100/"},
                                                         {"random_cake_icon.png", "lobby/icon/10100"}};
    // The state before each claim. The eighth equals the first, because a finished week starts
    // over with nothing claimed.
    const char* const weeks[] = {"o......", "xo.....", "xxo....", "xxxo...",
                                 "xxxxo..", "xxxxxo.", "xxxxxxo", "o......"};
    for (int claim = 0; claim < 8; ++claim) {
        SCOPED_TRACE(claim);
        // Going through an empty scene makes the main scene be entered anew each round. Nothing is
        // tapped to open the calendar, so it has to come up by itself.
        game.open(Scene::create());
        game.open(MainRevodeScene::scene());
        Node* button = game.waitStill("DailyBonusLayer/btn_get");
        EXPECT_EQ(calendar(), weeks[claim]);
        // The eighth claim has index 7, and 7 % 7 + 1 leads back to day_1.
        const std::string cell = "day_" + std::to_string(claim % 7 + 1);
        const std::string icon = drive::imageOf(drive::find(cell + "/coin_icon"));
        const int quantity = std::stoi(game.text(cell + "/txt_price"));

        auto expected = belongings(game);
        game.tap(button);
        // The second tap must not pay again: the quantity is added to the expected goods only
        // once.
        game.tap(button);
        game.waitGone("DailyBonusLayer");

        const auto held = belongings(game);
        // Both maps hold the same keys in the same order, so the first pair that differs is what
        // was paid. The search stops one short of the end; if nothing changed, it yields the last
        // entry, which can still be read, and the comparison below fails instead.
        const std::string paid = std::mismatch(held.begin(), std::prev(held.end()), expected.begin()).first->first;
        expected[paid] += quantity;
        EXPECT_EQ(held, expected);
        // Only the file name after the last slash is looked up, and at() throws for an icon that
        // the table above does not list.
        EXPECT_THAT(paid, testing::HasSubstr(paysForIcon.at(icon.substr(icon.rfind('/') + 1))));
        // Decorations and cakes are keyed by picture path, coins and diamonds by a plain word, so
        // only the former are looked for on screen.
        EXPECT_TRUE(!paid.ends_with(".png") || drive::findImage(paid)) << "the hint does not show " << paid;
        // Days that are missed skip nothing.
        Clock::advance(claim == 2 ? 4 * kDay : kDay);
    }
}

TEST(DailyBonus, OfTwoOpenCalendarsOnlyOnePays) {
    Shop game({.others = {{"key_bonus_times", "1"}}});
    game.tap("btn_daliy");
    // The button has already opened one calendar; this call asks for a second on top of the same
    // unclaimed day.
    DailyBonusLayer::show(BONUS_SHOW_TYPE::DAY_START);
    game.tapWhenStill("btn_get");
    game.seconds(1);
    // Taken after the first claim has paid, so the tap on the calendar that is left must change
    // nothing.
    const auto held = belongings(game);

    game.tap("DailyBonusLayer/btn_get");
    game.waitGone("DailyBonusLayer");

    EXPECT_EQ(belongings(game), held);
    EXPECT_EQ(game.setting("key_bonus_times"), "2");
}

TEST(DailyBonus, AClaimHoldsOverARestartUntilMidnightInGreenwich) {
    // The day of 1970 when a clock without a battery starts, and the day before it, are days like any other.
    const std::int64_t midnight = std::int64_t{20'600} * kDay;
    // All three are whole multiples of kDay, hence midnights in UTC. With 0 the runs before it use
    // negative times: -60 belongs to the day before, yet a division that rounds toward zero would
    // put it in day 0 together with midnight itself.
    for (const std::int64_t nextDay : {midnight, std::int64_t{kDay}, std::int64_t{0}}) {
        SCOPED_TRACE(nextDay);
        const TempFolder data;
        // The process ends right after the tap, so the claim has to be on disk by then; the second
        // run can learn of it only from the data folder.
        inOwnProcess([&] {
            Shop game({}, {.dataDir = data.path(), .time = nextDay - kDay});
            game.tap("btn_daliy");
            game.tapWhenStill("DailyBonusLayer/btn_get");
        });
        inOwnProcess([&] {
            // One minute before midnight is 86340 seconds after the claim, almost a full day but
            // still the same date.
            Shop game({}, {.dataDir = data.path(), .time = nextDay - 60});
            DailyBonusLayer::show(BONUS_SHOW_TYPE::DAY_START);
            EXPECT_FALSE(drive::find<DailyBonusLayer>());

            // The automatic opening is refused once the day is claimed, while the button still
            // shows the calendar, without a way to claim.
            game.tap("btn_daliy");
            game.waitStill("already_icon");
            EXPECT_FALSE(drive::find("DailyBonusLayer/btn_get"));
            EXPECT_EQ(calendar(), "X......");
            game.tap(Vec2{5, 5});
            game.seconds(1);
            game.tap("DailyBonusLayer/btn_close");
            game.waitGone("DailyBonusLayer");

            // The date changes while the game runs, so the new day must be noticed without a
            // restart.
            Clock::set(nextDay);
            game.tap("btn_daliy");
            game.waitStill("DailyBonusLayer/btn_get");
            EXPECT_EQ(calendar(), "xo.....");
        });
    }
}

TEST(DailyBonus, AnEmptyTableOrMissingGoodsPayNothing) {
    const Sandbox sandbox;
    sandbox.table("daily_bonus", "day,bonus_type,bonus_id,bonus_qty\n");
    DailyBonusManager* bonuses = DailyBonusManager::getInstance();
    EXPECT_FALSE(bonuses->rewardTodayBonus());

    sandbox.table("daily_bonus", "day,bonus_type,bonus_id,bonus_qty\n1,3,7,1\n2,4,7,1\n3,9,7,1\n");
    // The manager exists since the first table, so the new rows have to be loaded explicitly.
    bonuses->loadBonusCofig();
    std::vector<int> ids;
    // Rows count from 0, and the null after the last one ends the loop.
    for (int row = 0; BonusBase* bonus = bonuses->getBonusCfgByDay(row); ++row) ids.push_back(bonus->getBonusId());
    // All three rows carry id 7. It comes back as 0 for bonus types 3 and 4 and stays 7 for type
    // 9.
    EXPECT_THAT(ids, ElementsAre(0, 0, 7));
}

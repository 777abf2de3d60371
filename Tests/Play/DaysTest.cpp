// Whole days, from the splash on, by touch.
#include <gmock/gmock.h>

#include <set>

#include "Classes/Decoration/Album/UserCakeStorageManager.h"
#include "Classes/GameData/CakeDataManager.h"
#include "Classes/GameData/DecorateDataManager.h"
#include "Classes/GameData/LevelManager.h"
#include "Classes/Revode/AppraiseConfig.h"
#include "Classes/Revode/DailyData.h"
#include "Classes/Rewards/DailyBonus/DailyBonusManager.h"
#include "Engine/render/Texture2D.h"
#include "Engine/storage/FileUtils.h"
#include "Engine/storage/Settings.h"
#include "Tests/Support/Game.h"
#include "Tests/Support/HeldBytes.h"
#include "Tests/Support/Program.h"
#include "Tools/drive/Commands.h"
#include "Tools/drive/bot/Player.h"

using namespace engine;
using drive::Player;
using Style = drive::Decorator::Style;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

int saved(const std::string& key) { return Settings::getInstance()->getInt(key); }

const DailyData& dayRow(int day) {
    static const ConfigTable<DailyData> days{"config/day_config.csv", &DailyData::getDayId};
    // The table ends at day 30 and its last row goes on for the days after: day 31 is looked up as
    // day 30.
    return *days.find(std::min(day, 30));
}

// The base price plus a bonus for the number of extras that were met, with no share for stars.
// Turning the result into an int drops any fraction.
int priceAtOneStar(int cakeId, int extrasMet) {
    const ConfigTable<AppraiseConfig> prices{"config/cake_pricing.csv", &AppraiseConfig::getCakeId};
    return prices.find(cakeId)->getBasePrice() * (1 + prices.find(cakeId)->getBonus(extrasMet));
}

// Plays from a new save, and fails the test on a missing text or file, or an order that is not met.
class Career : public drive::Driver {
public:
    Career(Player::Way way, const std::string& language) : Driver({.language = language}), player(*this, way) {
        // Texts are read on each twentieth frame, so one shown for less time can be missed. The
        // watcher keeps a pointer to this object, which therefore has to stay where it was made.
        setFrameWatcher([this, frame = 0]() mutable {
            if (++frame % 20 == 0) readTexts();
        });
    }

    // The checks for the whole career are made here, so each test gets them without asking, once
    // its last day is over.
    ~Career() {
        EXPECT_THAT(placeholders, IsEmpty());
        EXPECT_THAT(FileUtils::getInstance()->getMissingFiles(), IsEmpty());
        EXPECT_EQ(std::ranges::count_if(player.getAppraisals(), &Player::Appraisal::isMet), orders);
    }

    void playDay() {
        player.finishDay();
        // Counted before the day is raised in the next line, because these are the customers of
        // the day just played.
        orders += dayRow(day).getTaskID().size();
        EXPECT_EQ(saved("THIS_DAY_KEY"), ++day);
    }

    Player player;
    int day = 1;

private:
    void readTexts() {
        for (const Node* node : drive::visibleNodes()) {
            // Both words mark a text that was not found; the second is matched in this very
            // spelling. The set names each such text once, however often it was seen.
            const std::string text = drive::textOf(node);
            if (text.find("none") != text.npos || text.find("UNKOWN") != text.npos) placeholders.insert(text);
        }
    }

    std::set<std::string> placeholders;
    int orders = 0;
};

}  // namespace

TEST(Days, TheFirstCostsAndPaysExactlyWhatTheTablesSay) {
    // The two ways differ in one cost: a bought cake takes its price from the coins, a baked one
    // takes nothing.
    for (const Player::Way way : {Player::Way::Buy, Player::Way::Bake})
        inOwnProcess([way] {
            constexpr int kCoinsAtFirst = 100;
            Career game(way, "en");
            game.playDay();

            const CakeDataManager* cakes = CakeDataManager::getInstance();
            const DecorateDataManager* items = DecorateDataManager::getInstance();
            // The first morning's bonus is paid out as well, so it belongs to the starting sum.
            int coins = kCoinsAtFirst + DailyBonusManager::getInstance()->getBonusCfgByDay(0)->getBonusQTY();
            int hearts = 0;
            for (const auto& [order, stamps] : game.player.getAppraisals()) {
                coins += priceAtOneStar(order.cakeId, order.extras.size());
                if (way == Player::Way::Buy) coins -= cakes->getCakelInfo(order.cakeId)->get_embryo_price();
                for (const int extra : order.extras) coins -= items->getDecorateInfo(extra)->get_gold();
                // One heart for the cake and one for each extra: an order with two extras brings
                // three.
                hearts += 1 + order.extras.size();
                EXPECT_EQ(cakes->getCakeEmbryoNum(order.cakeId), 0);
            }
            EXPECT_EQ(saved("key_gold_number"), coins);
            EXPECT_EQ(saved("key_lv_hearts"), hearts);
            EXPECT_EQ(saved("key_diamond_number"), dayRow(1).getRewardDiamond());
            EXPECT_EQ(saved("KEY_TICKET_COUNT"), dayRow(1).getRewardNum1());

            // What is left in stock may only be the day's reward. The table names a category and
            // not an item, so each id is brought down to the first id of its category before
            // comparing.
            std::vector<std::pair<int, int>> stock;
            for (const DecorateInfo* item : items->getAllDecorateInfo())
                if (const int count = items->getCurrentDecorateItemCount(item->get_id()))
                    stock.emplace_back(item->get_id() - item->get_id() % DecorateInfo::kIdsPerCategory, count);
            EXPECT_THAT(stock, ElementsAre(std::pair(dayRow(1).getRewardExtra2(), dayRow(1).getRewardNum2())));
        });
}

TEST(Days, AWrongOrMissingDecorationIsCrossedOutAndNotPaidFor) {
    drive::Driver game({});
    Player player(game);
    for (const Style style : {Style::Wrong, Style::Bare}) {
        player.setStyle(style);
        // Stops with the appraisal open and nothing paid yet, so coins and hearts can be noted
        // before the order is served.
        player.playUntil([] { return drive::find("PopupAppraise"); }, "the appraisal");
        const int coins = saved("key_gold_number"), hearts = saved("key_lv_hearts");
        // The daily bonus is not to be counted in.
        const bool bonusDue = DailyBonusManager::isBonusTime();
        player.serveOrder();

        const auto& [order, stamps] = player.getAppraisals().back();
        // The first stamp is for the cake and one follows for each extra. With two extras, only
        // the first of three may be true.
        std::vector<bool> onlyTheCake(1 + order.extras.size());
        onlyTheCake[0] = true;
        // An order without extras would prove nothing here, and a daily bonus would be mixed into
        // the coins.
        ASSERT_FALSE(order.extras.empty() || bonusDue);
        EXPECT_EQ(stamps, onlyTheCake);
        EXPECT_EQ(saved("key_gold_number") - coins, priceAtOneStar(order.cakeId, 0));
        EXPECT_EQ(saved("key_lv_hearts") - hearts, 1);
    }
}

TEST(Days, AMonthMeetsEveryOrderAndGrowsNoHeavier) {
    // The members measure as they are initialised, so making a Weight is the act of weighing, and
    // it has to happen after everything has settled.
    struct Weight {
        double nodes = Node::getLiveCount();
        double textures = Texture2D::getLiveBytes();
        double heap = heldBytes();
    };
    Career game(Player::Way::Buy, "en");
    const auto weighOn = [&](int day) {
        while (game.day < day) game.playDay();
        // The morning's sign has gone by then, and no customer has come yet. Pictures still being decoded, and photos
        // on their way to the disk, hold memory until done, for longer on a busy machine: a drawn frame awaits the
        // first, and the album the second.
        game.seconds(4);
        game.setDrawing(true);
        game.frames(1);
        game.setDrawing(false);
        UserCakeStorageManager::getInstance()->finishWrites();
        return Weight();
    };
    // The order matters, since weighing plays the game forward to that day. Declarations in one
    // line are carried out from left to right, so day 15 comes first.
    const Weight before = weighOn(15), after = weighOn(30);
    // A tenth is left for the ordinary difference between two days; anything that piles up daily
    // would exceed it over fifteen.
    EXPECT_LT(after.nodes, before.nodes * 1.1);
    EXPECT_LT(after.textures, before.textures * 1.1);
    // Compared only in builds that count the bytes held.
    if (kCountsHeldBytes) {
        EXPECT_LT(after.heap, before.heap * 1.1);
    }
    std::printf("day 15 / 30: %.0f / %.0f nodes, %.0f / %.0f texture bytes, %.0f / %.0f heap bytes\n", before.nodes,
                after.nodes, before.textures, after.textures, before.heap, after.heap);

    // The last day of the table repeats.
    while (game.day <= 31) game.playDay();
}

TEST(Days, AWeekOfBakingInChineseEarnsTheSecondStarAndFurnishingsOnMostDays) {
    Career game(Player::Way::Bake, "zh");
    int daysWithSomethingNew = 0;
    // Plays days 1 to 6 and stops on the morning of day 7, so something new has to be affordable
    // on four of six evenings.
    while (game.day < 7) {
        game.playDay();
        daysWithSomethingNew += game.player.buyFurnishings() > 0;
    }
    EXPECT_GE(daysWithSomethingNew, 4);
    EXPECT_GE(LevelManager::getInstance()->getStarLevel(), 2);
}

TEST(Days, TheSameSeedAndScriptGiveTheSameGame) {
    const auto play = [](int seed) {
        // Runs the game as a separate program with a script of commands, and compares all its
        // answers. The 5000 random touches in the middle would bring out anything that does not
        // depend on the seed alone.
        const auto [status, answers] = runProgram({DRIVE, "--seed", std::to_string(seed)}, {},
                                                  "days 1 buy\nmonkey 5000\ndays 1 buy\nframes 600\ntree\n"
                                                  "get key_gold_number\n");
        EXPECT_EQ(status, 0) << answers;
        return answers;
    };
    const std::string first = play(5);
    // Makes sure that the script really played a day; two runs failing alike would also be equal.
    EXPECT_THAT(first, testing::StartsWith(R"({"ok":true,"orders":2,"met":2})"));
    EXPECT_TRUE(play(5) == first);
    // Another seed has to give another game, or the equality above would say nothing about the
    // seed.
    EXPECT_FALSE(play(6) == first);
}

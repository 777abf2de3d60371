/*
 * Plays whole days through the task controller and the appraise controller, over four small tables
 * that the fixture writes. Orders come from the tables, a served cake turns into a list of met and
 * unmet needs, and payments end the day. Both controllers are singletons, and the current day
 * lives in the settings under THIS_DAY_KEY.
 */
#include <gmock/gmock.h>

#include <set>

#include "Classes/GameData/LevelManager.h"
#include "Classes/Revode/AppraiseController.h"
#include "Classes/Revode/DailyTaskController.h"
#include "Engine/storage/Settings.h"
#include "Tests/Support/Sandbox.h"
#include "Tests/Support/Stage.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class Day : public testing::Test {
protected:
    Day() {
        box.table("cake_decorate_data", "id\n301\n302\n402");
        box.table("cake_pricing", "id,failed_price,base_price,bonus_1,bonus_2,bonus_3\n5,7,35,0.1,0.3,1");
        box.table("main_task_config", R"(task_id,task_type,cake_id,yield,unlock_day,extra_ids
1,1,5,1,0,"301,402"
2,1,5,0,0,7
3,1,6,0,29,"300,900"
4,1,6,0,99,)");
        box.table("day_config", R"(day,task_count,task_1,task_2,task_3,task_4,reward_extra1
1,4,1,77,2,2,"5,3"
30,2,3,0,,,"6,9")");
    }

    static DailyTaskController& day() { return *DailyTaskController::getInstance(); }
    static AppraiseController& judge() { return *AppraiseController::getInstance(); }

    // The order is a position in today's list, not a task id. It must be activated first, because
    // a result is dropped while no order is active.
    static void serve(int order, int cakeId, std::vector<int> decorations) {
        day().getDayOrders()[order]->setTaskActivate(true);
        day().checkTaskResult(std::make_unique<TaskResult>(cakeId, std::move(decorations)));
    }

    Sandbox box;
    Stage stage;
};

}  // namespace

TEST_F(Day, EndsWhenEveryKnownOrderIsPaidFor) {
    int endings = 0;
    day().setDailyTaskCompleteCallBack([&] { ++endings; });
    day().start();
    day().start();
    // Day 1 lists tasks 1, 77, 2 and 2: the unknown 77 is left out, a repeated task counts twice,
    // and a second start adds nothing.
    ASSERT_EQ(day().getDayOrders().size(), 3u);
    EXPECT_TRUE(day().getDayOrders()[1]->getExtras().empty());

    day().checkTaskResult(std::make_unique<TaskResult>(5, std::vector<int>()));
    EXPECT_EQ(judge().getTaskResult(), nullptr);
    serve(0, 5, {402, 999});
    // The first need is the cake itself, then one entry per extra in order: cake 5 fits, 301 is
    // absent, 402 is there. The unasked 999 gets no entry.
    EXPECT_THAT(judge().getTaskResult()->needs, ElementsAre(1, 0, 1));
    serve(2, 6, {});
    EXPECT_THAT(judge().getTaskResult()->needs, ElementsAre(0));
    EXPECT_FALSE(day().getDayOrders()[1]->isFinished());

    // Payments end the day, not servings: order 1 is still unfinished when the third payment fires
    // the callback.
    for (int paid = 0; paid < 3; ++paid) {
        EXPECT_EQ(endings, 0);
        day().onTaskCompleteCallBack(0);
    }
    EXPECT_EQ(endings, 1);
    day().updateDayCount();
    EXPECT_EQ(Settings::getInstance()->getInt("THIS_DAY_KEY"), 2);
}

TEST_F(Day, LaterDaysDrawAfreshFromTheLastRow) {
    Settings::getInstance()->setInt("THIS_DAY_KEY", 30);
    std::set<int> drawnOrders;
    std::set<std::vector<int>> drawnExtras;
    // Days 30 to 99 give seventy draws from the row of day 30. Task id 0 draws among the unlocked
    // tasks, and extra 300 becomes 301 or 302.
    while (day().getDayCount() < 100) {
        day().start();
        drawnExtras.insert(day().getDayOrders()[0]->getExtras());
        drawnOrders.insert(day().getDayOrders()[1]->getId());
        EXPECT_EQ(day().getDataOfCurrentDay()->getRewardNum1(), 9);
        day().onTaskCompleteCallBack(0);
        day().onTaskCompleteCallBack(0);
        day().updateDayCount();
    }
    EXPECT_THAT(drawnOrders, ElementsAre(1, 2, 3));
    EXPECT_THAT(drawnExtras, ElementsAre(ElementsAre(301), ElementsAre(302)));
}

TEST_F(Day, GradesAndPricesEachCakeAndAddsThemUp) {
    LevelManager::getInstance()->addHearts(1000);
    const struct {
        std::vector<int> needs;
        int satisfaction, price;
    } cases[] = {{{1}, 3, 45},          {{1, 0}, 2, 45},       {{1, 1, 1}, 3, 59},      {{0, 1, 1}, 2, 7},
                 {{1, 0, 0, 0}, 1, 45}, {{1, 1, 0, 0}, 2, 50}, {{1, 1, 1, 1, 1}, 3, 91}};
    for (const auto& c : cases) {
        judge().appraise(c.needs, nullptr);
        EXPECT_EQ(judge().getSatisfacion(), c.satisfaction) << testing::PrintToString(c.needs);
        // With 1000 hearts prices rise by 30%, and the bonus column follows the number of extras
        // met, up to the third. Two extras give 35 * 1.3 * 1.3 = 59.15, cut to 59. A wrong cake
        // earns the flat failed price of 7.
        EXPECT_EQ(judge().getFinalPrice(5), c.price) << testing::PrintToString(c.needs);
    }
    EXPECT_EQ(judge().getFinalPrice(99), 0);
    EXPECT_EQ(judge().getVIPCount(), 3);
    EXPECT_EQ(judge().getNormalCount(), 4);
    EXPECT_EQ(judge().getGainedHearts(), 15);
    // The seven prices sum to 342, but the 7 for the wrong cake is not income.
    EXPECT_EQ(judge().getIncomeOfDay(), 335);
    EXPECT_FLOAT_EQ(judge().getSatisPercent(), 16.f / 21);

    // Releasing clears the counts and the last appraisal, so even a known cake has no price until
    // the next one is appraised.
    judge().releaseAppraiseDataOfToday();
    EXPECT_EQ(judge().getSatisPercent(), 0);
    EXPECT_EQ(judge().getFinalPrice(5), 0);
}

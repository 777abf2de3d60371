/*
 * Closes a day in the settlement layer and checks what it pays, with and without a rewarded video,
 * then checks the bar of hearts in the shop's details. Collecting pays the day's rewards once,
 * turns the day and removes the layer. The cases tap buttons out of turn or let a video end late,
 * since both could pay twice.
 */
#include <gtest/gtest.h>

#include "Classes/GameData/DecorateDataManager.h"
#include "Classes/GameData/EmbryoTicketManager.h"
#include "Classes/Revode/DayNightSwitchLayer.h"
#include "Engine/ui/LoadingBar.h"
#include "Tests/Support/Customers.h"

using namespace engine;
using drive::find;

namespace {

int tickets() { return EmbryoTicketManager::getInstance()->getCurrentTicketCount(); }

// The second reward names a type of decoration and not an item, so the stock is summed over the
// whole type; whichever item is drawn, the sum grows by the same amount.
int stockOfType(int typeId) {
    int stock = 0;
    for (DecorateInfo* item : DecorateDataManager::getInstance()->getDecoratesDataByTypeID(typeId))
        stock += DecorateDataManager::getInstance()->getCurrentDecorateItemCount(item->get_id());
    return stock;
}

// A settlement with no day's work before it.
struct Settlement : Shop {
    // Diamonds and tickets start at zero, so later balances equal the reward itself.
    explicit Settlement(int day) : Shop({.diamonds = 0, .tickets = 0, .day = day}) {
        for (CakeDataInfo* cake : CakeDataManager::getInstance()->getAllCakeInfo()) cake->research();
        DayNightSwitchLayer::showSettlement(layer());
        tapWhenStill("btn_complete");
        seconds(1);
    }

    // The button is hidden in this setting and is made visible by hand. The answer of a video
    // arrives in a later frame, which is why a few frames pass before returning.
    void askForVideo(JavaHost::Video answer) {
        host().setVideo(answer);
        layer()->findByName("btn_double")->setVisible(true);
        tap("btn_double");
        frames(5);
    }

    // Initialised after Shop has set the day and before the constructor's body runs. It therefore
    // keeps pointing at the row of the day being settled, even once the day has turned; asking
    // again afterwards would give the next day's rewards.
    const DailyData* row = DailyTaskController::getInstance()->getDataOfCurrentDay();
};

}  // namespace

TEST(Settlement, PaysOnceAndTurnsTheDayWhateverIsTappedMeanwhile) {
    Settlement night(3);
    EXPECT_FALSE(find("btn_double"));
    const int stock = stockOfType(night.row->getRewardExtra2());
    // The picture is noted now because the toast must later show the very item that was promised
    // here.
    const std::string item = drive::imageOf(find("icon_extra_2"));

    // The first button is put back within reach, as it would be for a finger that never let go of it.
    night.tap("btn_complete_0");
    night.tap("btn_complete_0");
    night.frames(20);
    Node* report = night.layer()->findByName("report");
    report->setScale(1);
    report->setVisible(true);
    // A day without a single appraisal is no reason to divide by zero.
    EXPECT_EQ(night.text("task_4/Text_1_0_0"), "0%");
    // By now the rewards are being collected, so this late tap on the first page must neither pay
    // nor turn the day again.
    night.tap("btn_complete");
    night.seconds(2.3f);
    EXPECT_EQ(drive::imageOf(find("toast/icon")), item);

    night.waitGone("DayNightSwitchLayer");
    EXPECT_EQ(night.setting("THIS_DAY_KEY"), "4");
    EXPECT_TRUE(find("DailyNoticeLayer"));
    EXPECT_EQ(night.diamonds(), night.row->getRewardDiamond());
    // Collected without a video, the first reward comes as tickets. With a video it comes as cakes
    // instead, and the ticket count stays at zero.
    EXPECT_EQ(tickets(), night.row->getRewardNum1());
    EXPECT_EQ(stockOfType(night.row->getRewardExtra2()), stock + night.row->getRewardNum2());
}

TEST(Settlement, AVideoDoublesTheRewardsOnlyIfItIsWatched) {
    Settlement night(3);
    night.askForVideo(JavaHost::Video::None);
    night.tapWhenStill("PopupMessage/btn_ok");
    night.waitGone("PopupMessage");
    night.askForVideo(JavaHost::Video::Skip);
    // Neither an unavailable video nor a skipped one pays, and both leave the settlement open for
    // another try.
    EXPECT_EQ(night.diamonds(), 0);

    const int cakes = CakeDataManager::getInstance()->getCakeEmbryoNum(night.row->getRewardExtra1());
    night.askForVideo(JavaHost::Video::Watch);
    night.waitGone("DayNightSwitchLayer");
    EXPECT_EQ(night.diamonds(), 2 * night.row->getRewardDiamond());
    EXPECT_EQ(CakeDataManager::getInstance()->getCakeEmbryoNum(night.row->getRewardExtra1()),
              cakes + 2 * night.row->getRewardNum1());
    EXPECT_EQ(tickets(), 0);
}

TEST(Settlement, AVideoThatEndsAfterCollectingPaysNothing) {
    // The held video ends 1 or 6 seconds after collecting, to catch the layer at two different
    // stages of leaving. In both cases the reward stays single and the day moves from 3 to 4, not
    // to 5.
    for (const float wait : {1.f, 6.f})
        inOwnProcess([&] {
            Settlement night(3);
            night.askForVideo(JavaHost::Video::Hold);
            night.tap("btn_complete_0");
            night.seconds(wait);
            night.host().setVideo(JavaHost::Video::Watch);
            night.seconds(6);
            EXPECT_EQ(night.diamonds(), night.row->getRewardDiamond()) << wait;
            EXPECT_EQ(night.setting("THIS_DAY_KEY"), "4") << wait;
        });
}

TEST(ShopDetails, MarksTheHeartsOnABarWithAnEqualShareForEachStar) {
    // Seven stars leave six spans of 16.67% each, whatever number of hearts a span needs. With 650
    // hearts two spans are full and the third, from 500 to 1000, is at 0.3: 33.34 + 5.001 =
    // 38.341. Each star after the first adds 10% to the prices.
    const struct {
        int hearts;
        float percent;
        std::size_t stars;
        std::string bonus;
    } cases[] = {
        {100, 8.335f, 1, "Cake prices +0%"}, {650, 38.341f, 3, "Cake prices +20%"}, {9000, 100, 7, "Cake prices +60%"}};
    for (const auto& c : cases)
        inOwnProcess([&] {
            SCOPED_TRACE(c.hearts);
            Shop shop({.hearts = c.hearts});
            shop.tap("btn_details");
            shop.seconds(1);
            const auto* bar = dynamic_cast<ui::LoadingBar*>(find("LoadingBar_1"));
            EXPECT_NEAR(bar->getPercent(), c.percent, 0.01);
            // The marker must stand where the filled part ends, so its position is the same
            // percentage of the bar's width.
            EXPECT_NEAR(find("at")->getPositionX(), bar->getContentSize().width * c.percent / 100, 0.1);
            EXPECT_EQ(shop.text("at/number"), std::to_string(c.hearts));
            EXPECT_EQ(shop.text("star_6/number"), "3500");
            EXPECT_EQ(drive::findAll("satr").size(), c.stars);
            EXPECT_EQ(shop.text("Text_2"), c.bonus);
            shop.tap("btn_close");
            shop.waitGone("PopupRevodeDetail");
        });
}

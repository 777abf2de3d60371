/*
 * Plays the shop from one day into the next by tapping its buttons, and checks the day's sums, the
 * saved state and the panels that announce new cakes. Two tests keep their saves in a folder and
 * start again in another process, so what the second start knows has to come from that folder. The
 * other two run in one game over small tables of their own, put in place before the shop opens.
 */
#include <gtest/gtest.h>

#include "Classes/CakeMaking/Baking/BakeResultLayer.h"
#include "Classes/GameData/CakeDataManager.h"
#include "Classes/GameData/LevelManager.h"
#include "Tests/Support/Customers.h"
#include "Tests/Support/OwnAssets.h"

using namespace engine;
using drive::find;

namespace {

void collectRewards(drive::Driver& game) {
    game.tapWhenStill("btn_complete");
    game.seconds(1);
    game.tap("btn_complete_0");
    game.waitGone("DayNightSwitchLayer");
}

}  // namespace

TEST(ShopDay, RunsFromTheSplashToTheNextDaysNewCakeAndSurvivesARestart) {
    const TempFolder saves;
    inOwnProcess([&] {
        drive::Driver player({.dataDir = saves.path()});
        // From an empty purse, the gold at the end of the day is what the day brought in, so
        // task_2 can be compared with the whole purse.
        Settings::getInstance()->setString("key_gold_number", "0");
        player.tapWhenStill("btn_play");
        player.wait("MainRevodeScene")->unschedule("NOTICE_DA");

        for (int order = 0; order < 2; ++order) {
            serve(player, acceptOrder(player));
            player.waitGone("PopupAppraise");
        }
        player.waitStill("btn_complete");
        player.seconds(1);
        EXPECT_EQ(drive::textOf(find("task_1/Text_1_0")), "2");
        EXPECT_EQ(drive::textOf(find("task_2/Text_1_0")), Settings::getInstance()->getString("key_gold_number"));
        EXPECT_EQ(drive::textOf(find("task_3/Text_1_0")), "5");
        EXPECT_EQ(drive::textOf(find("task_4/Text_1_0_0")), "100%");
        collectRewards(player);

        // The panel's button has the same name as the one on the day's sums, so the panel is
        // waited for before the tap.
        player.wait("container/10200");
        player.tapWhenStill("btn_complete");
        EXPECT_EQ(acceptOrder(player).cakeId, 10200);
    });
    inOwnProcess([&] {
        Shop shop({}, {.dataDir = saves.path()});
        EXPECT_EQ(shop.text("SceneEMCheckstand/txt_day"), "2");
        EXPECT_EQ(LevelManager::getInstance()->getHearts(), 5);
        EXPECT_TRUE(CakeDataManager::getInstance()->getCakelInfo(10200)->isResearched());
        EXPECT_EQ(acceptOrder(shop).cakeId, 10200);
    });
}

TEST(ShopDay, LeavingDuringTheSunriseNeitherRepeatsTheDayNorLosesTheNewCake) {
    const TempFolder saves;
    inOwnProcess([&] {
        Shop shop({}, {.dataDir = saves.path()});
        // Ends the day without serving anyone. The process then stops soon after the tap on
        // btn_complete_0, with no wait for DayNightSwitchLayer to go.
        shop.layer()->onDailyTasksComplete();
        shop.tapWhenStill("btn_complete");
        shop.seconds(1);
        shop.tap("btn_complete_0");
    });
    // The first start still owes the panel and dismisses it; the second must not show it again.
    // Both must be on day 2.
    for (const bool newCakeIsDue : {true, false})
        inOwnProcess([&] {
            Shop shop({}, {.dataDir = saves.path()});
            EXPECT_EQ(shop.text("SceneEMCheckstand/txt_day"), "2");
            shop.seconds(2);
            ASSERT_EQ(find("container/10200") != nullptr, newCakeIsDue);
            if (newCakeIsDue) shop.tapWhenStill("btn_complete");
            EXPECT_EQ(acceptOrder(shop).cakeId, 10200);
        });
}

TEST(ShopDay, ATutorialDayOpensOnceItsCakeIsLearntAndEachNewCakeGetsItsPanel) {
    Game game;
    const OwnAssets assets;
    // On day 1 only 10100 is due, and it is not researched yet, so 30 seconds bring no customer.
    // Day 2 adds 10200 and 10300, while 10400 waits for day 3, which makes three researched cakes
    // at the end.
    assets.table("cake_config", "id,unlockDay\n10100,1\n10200,2\n10300,2\n10400,3");
    assets.table("day_config", "day,task_count,task_1\n1,1,101\n2,1,101");
    assets.putFirst();
    game.open(MainRevodeScene::scene());
    game.seconds(30);
    EXPECT_FALSE(find("NPCBase"));

    CakeDataManager::getInstance()->researchCake(10100);
    game.open(MainRevodeScene::scene());
    find("MainRevodeScene")->unschedule("NOTICE_DA");
    serve(game, acceptOrder(game));
    collectRewards(game);

    for (const char* cake : {"container/10200", "container/10300"}) {
        game.wait(cake);
        // The place is kept because the button may be gone after the first tap. If the second tap
        // dismissed the next panel, the loop would wait for 10300 in vain.
        const Vec2 button = drive::middleOf(game.waitStill("btn_complete"));
        game.tap(button);
        game.tap(button);
        game.waitGone(cake);
    }
    game.seconds(3);
    EXPECT_FALSE(find("btn_complete"));
    EXPECT_EQ(CakeDataManager::getInstance()->getResearchedCakes().size(), 3u);
}

TEST(ShopDay, ACakeOfARowAndPicturesAloneIsAnnouncedAndComesOutOfTheOven) {
    constexpr int kNewCake = 10700;
    constexpr int kNameOfCupcakes = 10100002;
    const std::string portrait = "ui_public/makecake/selecte/procedure/icon_cake/10700.png";
    const std::string baked = CakeDataInfo::bakedPicture(kNewCake);
    Game game({.day = 3});
    const OwnAssets assets;
    assets.table("cake_config", "id,name,unlockDay\n10100,10100001,0\n10700,10100002,2");
    for (const std::string& picture : {portrait, baked}) {
        std::string cupcakes = picture;
        // The new cake borrows the pictures of 10200: icon_cake/10700.png gets the bytes of
        // icon_cake/10200.png.
        cupcakes.replace(cupcakes.find("10700"), 5, "10200");
        assets.write(picture, *FileUtils::getInstance()->readFile(cupcakes));
    }
    assets.putFirst();

    game.open(MainRevodeScene::scene());
    find<MainRevodeScene>()->unschedule("NOTICE_DA");
    find<MainRevodeScene>()->checkNewCakeUnlock();
    EXPECT_TRUE(drive::findImage(portrait, game.wait("container/10700")));
    EXPECT_EQ(game.text("container/10700/name"), localized(kNameOfCupcakes));

    // An empty scene takes the announcement away. Its container has the same name, so the wait
    // below could otherwise find the wrong one.
    game.open(Scene::create());
    BakeResultLayer::show(kNewCake, ResultType::DONE, {});
    EXPECT_TRUE(drive::findImage(baked, game.wait("container/10700")));
}

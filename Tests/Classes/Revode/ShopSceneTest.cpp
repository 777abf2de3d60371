/*
 * Follows the player from the title into the shop and through the frame of a shop day: greeting,
 * tutorial, closing, next morning, stars and help. Notices announce the start and end of a day,
 * and what depends on them runs from their callback. Sounds are counted since the last question,
 * so the order of those checks matters.
 */
#include <gtest/gtest.h>

#include "Classes/GameData/CakeDataManager.h"
#include "Classes/GameData/LevelManager.h"
#include "Classes/Revode/DailyNoticeLayer.h"
#include "Classes/Revode/DailyTaskController.h"
#include "Classes/Revode/HomeScene.h"
#include "Engine/ui/LoadingBar.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/Shop.h"

using namespace engine;
using drive::find;

TEST(Title, PlayOpensTheShopOnceHoweverOftenItIsTapped) {
    Game game;
    LogCapture log;
    game.open(HomeScene::scene());
    game.seconds(1);
    // The position is kept because the second tap must hit the same spot, even if the button is
    // already on its way out.
    const Vec2 play = drive::middleOf(find("btn_play"));
    game.tap(play);
    game.tap(play);
    game.wait("MainRevodeScene");

    EXPECT_EQ(log.count("ssss="), 1);
    EXPECT_EQ(log.count("show interstitial"), 1);
    EXPECT_TRUE(AudioEngine::getInstance()->getBackgroundMusic().ends_with("Happy_Ukulele.mp3"));
}

TEST(Title, TheBackKeyOnlyAsksToQuitThereAndInTheShop) {
    Game game;
    for (const auto& [screen, build] :
         {std::pair{"HomeScene", &HomeScene::scene}, {"MainRevodeScene", &MainRevodeScene::scene}}) {
        game.open(build());
        // Dialogs from opening the screen are taken away first, so the one counted below belongs
        // to the back key.
        game.host().takeDialogs();
        game.back();
        game.frames(2);
        EXPECT_EQ(game.host().takeDialogs().size(), 1u) << screen;
        EXPECT_TRUE(find(screen));
    }
}

TEST(ShopScene, GreetsOnlyOnTheFirstVisitOfARun) {
    Shop shop({.day = 5});
    EXPECT_EQ(Shop::heard("guide8.mp3"), 1);
    EXPECT_EQ(shop.text("SceneEMCheckstand/txt_day"), "5");
    shop.wait("DailyNoticeLayer");
    EXPECT_EQ(shop.text("DailyNoticeLayer/txt_day"), "第 5 天");
    EXPECT_EQ(shop.text("DailyNoticeLayer/txt"), "We're open!");
    shop.waitGone("DailyNoticeLayer");

    // The second visit happens in the same process, where the greeting has already been given;
    // neither notice nor voice may come again.
    shop.enter();
    shop.seconds(1.5f);
    EXPECT_FALSE(find("DailyNoticeLayer"));
    EXPECT_EQ(Shop::heard("guide8.mp3"), 0);
}

TEST(ShopScene, ATutorialDayPointsAtTheShelfAndTakesNoOrders) {
    Game game;
    // A cake that unlocks on the current day turns it into a tutorial day. This has to be set
    // before the scene is built.
    CakeDataManager::getInstance()->getCakelInfo(10200)->set_unlockDay(1);
    game.open(MainRevodeScene::scene());
    EXPECT_EQ(Shop::heard("guide1.mp3"), 1);

    game.wait("DailyNoticeLayer");
    // The hand has to wait until the notice leaves, or it would point at a shelf that is still
    // covered.
    EXPECT_FALSE(find("btn_click/hand"));
    game.waitGone("DailyNoticeLayer");
    game.wait("btn_click/hand");
    EXPECT_TRUE(find("hint_bg"));

    game.seconds(4);
    EXPECT_EQ(Shop::heard("guide2.mp3"), 1);
    // After four more seconds the usual start of orders would have shown up in this list.
    EXPECT_TRUE(DailyTaskController::getInstance()->getDayOrders().empty());
    EXPECT_EQ(game.setting("isFirstMainRevode"), "");
    game.tap("btn_click");
    EXPECT_EQ(Shop::heard("guide3.mp3"), 1);
}

// What waits for the notice, such as the hand that points at the shelf, comes once and finds it still on screen.
TEST(DayNotice, CallsBackOnceJustBeforeItGoes) {
    Game game;
    game.open(Scene::create());
    int calls = 0;
    bool wasShown = false;
    DailyNoticeLayer::show(DNType::DAY_START, [&] {
        ++calls;
        wasShown = find("DailyNoticeLayer") != nullptr;
    });
    game.waitGone("DailyNoticeLayer");
    // The additional second would reveal a second call after the layer has gone.
    game.seconds(1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(wasShown);
}

TEST(ShopScene, StaysLockedFromTheLastPaymentUntilTheNextDay) {
    Shop shop({.day = 3});
    // The opening notice must be gone by now, or the wait below would find it in place of the
    // closing one.
    shop.seconds(4);
    // Called directly, which spares the test from serving and paying a whole day of orders.
    shop.layer()->onDailyTasksComplete();
    shop.tap("btn_help");
    EXPECT_FALSE(find("PopupHelp"));

    shop.wait("DailyNoticeLayer");
    EXPECT_EQ(shop.text("DailyNoticeLayer/txt"), "营业结束");
    EXPECT_EQ(shop.text("DailyNoticeLayer/txt_date"), "3");
    EXPECT_TRUE(find("closing") && !find("opening"));

    for (CakeDataInfo* cake : CakeDataManager::getInstance()->getAllCakeInfo()) cake->research();
    // Turning the day renews the number on the checkstand and lifts the lock, so the same button
    // works again.
    DailyTaskController::getInstance()->updateDayCount();
    EXPECT_EQ(shop.text("SceneEMCheckstand/txt_day"), "4");
    shop.tap("btn_help");
    EXPECT_TRUE(find("PopupHelp"));
}

TEST(ShopScene, HeartsFillTheBarAndANewStarIsCelebrated) {
    Shop shop({.hearts = 50});
    const auto percent = [] { return dynamic_cast<ui::LoadingBar*>(find("btn_details/bar"))->getPercent(); };
    // The bar shows progress within the current star. The second star needs 200 hearts, so 50 fill
    // 25% and 100 fill 50%. At 230 the bar starts over: 30 of the 300 hearts up to the third star
    // at 500 make 10%.
    EXPECT_FLOAT_EQ(percent(), 25);

    LevelManager::getInstance()->addHearts(50);
    EXPECT_FLOAT_EQ(percent(), 50);
    EXPECT_FALSE(find("PopupLevelUp"));

    LevelManager::getInstance()->addHearts(130);
    EXPECT_FLOAT_EQ(percent(), 10);
    EXPECT_EQ(shop.text("btn_details/text_number"), "2");
    EXPECT_TRUE(find("PopupLevelUp"));
}

TEST(HelpPage, IgnoresTouchesUntilItHasComeInAndThenAnyClosesIt) {
    Shop shop;
    shop.tap("btn_help");
    // This touch comes while the page is still moving in and must not count; the same touch closes
    // it two seconds later.
    shop.tap(shop.getScreenSize().middle());
    shop.seconds(2);
    ASSERT_TRUE(find("PopupHelp"));

    shop.tap(shop.getScreenSize().middle());
    shop.seconds(0.5f);
    EXPECT_FALSE(find("PopupHelp"));
}

/*
 * Checks the counters that the game's singletons keep: what they save, where they stop and whom
 * they tell of a change. Most tests change a counter by a delta and read the result back from the
 * manager, or from a listener that notes each call. The managers outlive a single test, so tests
 * that need a fresh start use a Sandbox or a process of their own, and delegates sign off before
 * they go.
 */
#include <gmock/gmock.h>

#include "Classes/GameData/CakeDataManager.h"
#include "Classes/GameData/CurrencyManager.h"
#include "Classes/GameData/DecorateDataManager.h"
#include "Classes/GameData/EmbryoTicketManager.h"
#include "Classes/GameData/LevelManager.h"
#include "Classes/KivraFramework/ZRObserver.h"
#include "Engine/core/Clock.h"
#include "Tests/Support/Game.h"
#include "Tests/Support/Sandbox.h"

using namespace engine;
using testing::ElementsAre;
using testing::Pair;

TEST(Counters, SurviveARestart) {
    // Made outside both processes, so that the second finds what the first has saved.
    const TempFolder save;
    const drive::Options options{.dataDir = save.path()};
    inOwnProcess([&] {
        Game game({}, options);
        CurrencyManager::getInstance()->updateGold(5'000'000'000, true);
        CurrencyManager::getInstance()->updateDiamond(7, true);
        LevelManager::getInstance()->addHearts(520);
        EmbryoTicketManager::getInstance()->updateTicketCount(4);
        CakeDataManager::getInstance()->changeCakeEmbryoNum(10200, 3);
        CakeDataManager::getInstance()->researchCake(10200);
        DecorateDataManager::getInstance()->updateCurrentDecorateItemCount(1010101, 2);
        game.frames();
    });
    inOwnProcess([&] {
        const Game game({}, options);
        // The 100 coins that a new game starts with are included, and the sum does not fit into 32
        // bits.
        EXPECT_EQ(CurrencyManager::getInstance()->getGold(), 5'000'000'100);
        EXPECT_EQ(CurrencyManager::getInstance()->getDiamond(), 7);
        EXPECT_EQ(LevelManager::getInstance()->getHearts(), 520);
        EXPECT_EQ(LevelManager::getInstance()->getStarLevel(), 3);
        EXPECT_EQ(EmbryoTicketManager::getInstance()->getCurrentTicketCount(), 4);
        EXPECT_EQ(CakeDataManager::getInstance()->getCakeEmbryoNum(10200), 3);
        EXPECT_TRUE(CakeDataManager::getInstance()->getCakelInfo(10200)->isResearched());
        EXPECT_EQ(DecorateDataManager::getInstance()->getCurrentDecorateItemCount(1010101), 2);
    });
}

TEST(Counters, SaturateAtTheTopAndStopAtTheirFloor) {
    const Sandbox box;
    auto* tickets = EmbryoTicketManager::getInstance();
    auto* cakes = CakeDataManager::getInstance();
    auto* items = DecorateDataManager::getInstance();

    tickets->updateTicketCount(-5);
    cakes->changeCakeEmbryoNum(1, -1);
    items->updateCurrentDecorateItemCount(1, -1);
    EXPECT_EQ(tickets->getCurrentTicketCount(), 0);
    EXPECT_EQ(cakes->getCakeEmbryoNum(1), 0);
    // Tickets and cakes stop at 0, but an item's count may go below it while a piece is in hand.
    EXPECT_EQ(items->getCurrentDecorateItemCount(1), -1);

    // The second round adds to counters that are at their top already. The item count needs both:
    // it starts at -1, so the first round brings it to INT_MAX - 1 and the second has to stop at
    // INT_MAX without overflow.
    for (int twice = 0; twice < 2; ++twice) {
        EXPECT_TRUE(CurrencyManager::getInstance()->updateGold(INT64_MAX, false));
        LevelManager::getInstance()->addHearts(INT_MAX);
        tickets->updateTicketCount(INT_MAX);
        cakes->changeCakeEmbryoNum(1, INT_MAX);
        items->updateCurrentDecorateItemCount(1, INT_MAX);
    }
    EXPECT_EQ(CurrencyManager::getInstance()->getGold(), INT64_MAX);
    EXPECT_THAT((std::vector{LevelManager::getInstance()->getHearts(), tickets->getCurrentTicketCount(),
                             cakes->getCakeEmbryoNum(1), items->getCurrentDecorateItemCount(1)}),
                testing::Each(INT_MAX));
}

TEST(Counters, TellTheirListenersOfEachChange) {
    const Sandbox box;
    struct : DecorateDataChangeDelegate, EmbryoTicketNumberChangeDelegate {
        void onDecorateDataChanged(int id) override { items.push_back(id); }
        void onEmbryoTicketNumberChanged() override { ++tickets; }
        std::vector<int> items;
        int tickets = 0;
    } screen;
    auto* items = DecorateDataManager::getInstance();
    auto* tickets = EmbryoTicketManager::getInstance();
    items->addDelegate(&screen);
    tickets->addDelegate(&screen);

    // A drag takes the last piece in hand and then places it, so the count passes through -1 on its way to 0.
    for (const int delta : {-1, -1, 1, 0}) items->updateCurrentDecorateItemCount(305, delta);
    // From 0 the count goes -1, -2, -1, -1, so it is not held at -1. The delta of 0 is announced
    // like the others, which makes four calls.
    EXPECT_EQ(items->getCurrentDecorateItemCount(305), -1);
    EXPECT_THAT(screen.items, ElementsAre(305, 305, 305, 305));

    for (const int delta : {0, -2, 3, 0}) tickets->updateTicketCount(delta);
    // The -2 stops at 0, so adding 3 gives 3 and not 1. Unlike the items, tickets stay silent on a
    // delta of 0, which leaves two calls.
    EXPECT_EQ(tickets->getCurrentTicketCount(), 3);
    EXPECT_EQ(screen.tickets, 2);

    // The listener is a local object and the managers are not, so it has to be removed before the
    // test ends.
    items->removeDelegate(&screen);
    tickets->removeDelegate(&screen);
    items->updateCurrentDecorateItemCount(305, 1);
    tickets->updateTicketCount(1);
    EXPECT_EQ(screen.items.size(), 4u);
    EXPECT_EQ(screen.tickets, 2);
}

TEST(LevelManager, AnnouncesEachRiseOnceAndNeverFalls) {
    struct : ZRObserver {
        // The cast is unchecked and relies on LevelManager passing this type. A newStarLevel of 0
        // means that no new star was reached.
        void update(ZRObservable*, void* data) override {
            const auto* change = static_cast<LevelChangeData*>(data);
            changes.emplace_back(change->heartsAdded, change->newStarLevel);
        }
        std::vector<std::pair<int, int>> changes;
    } shop;
    auto* level = LevelManager::getInstance();
    level->attach(&shop);

    for (const int hearts : {199, 0, 1, 75}) level->addHearts(hearts);
    // The hearts stand at 275: star 2 begins at 200 and star 3 at 500, so 75 of 300 is 25 percent.
    EXPECT_EQ(level->getLevelPercent(), 25);
    // Falls to 175 hearts, below the start of star 2. The star stays, and the percentage is held
    // at 0 instead of going negative.
    level->addHearts(-100);
    EXPECT_EQ(level->getStarLevel(), 2);
    EXPECT_EQ(level->getLevelPercent(), 0);
    // 175 + 5825 makes 6000 hearts, enough for the top star. The climb from 2 to 7 is told in one
    // call, not star by star.
    level->addHearts(5825);
    EXPECT_EQ(level->getNextLevelNeedHearts(), 0);
    EXPECT_EQ(level->getLevelPercent(), 100);
    EXPECT_EQ(level->getCurrentBonus(), 0.6f);
    EXPECT_THAT(shop.changes, ElementsAre(Pair(199, 0), Pair(1, 2), Pair(75, 0), Pair(-100, 0), Pair(5825, 7)));
}

TEST(EmbryoTicketManager, WaitsTenMinutesFromTheFirstLook) {
    constexpr int kStart = 1'800'000'000;
    // The pair with 0 has to come first, as that look starts the wait. After 600 seconds the
    // answer stays 0, and a clock put back by 100 gives 600 + 100 = 700 from the same start.
    for (const auto& [elapsed, wait] : {std::pair{0, 600}, {599, 1}, {600, 0}, {86400, 0}, {-100, 700}}) {
        Clock::set(kStart + elapsed);
        EXPECT_EQ(EmbryoTicketManager::getInstance()->getNextTicketReadyInterval(), wait) << elapsed;
    }
}

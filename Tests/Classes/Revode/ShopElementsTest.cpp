/*
 * Exchanges the shop's furniture directly through the manager and checks what the elements show,
 * how they answer taps and when they refuse a change. The manager holds the chosen variant per
 * kind, and the elements in the scene follow it with a short animation. The cake shelf and the
 * claw machine, which cannot be exchanged, are played at the end.
 */
#include <gtest/gtest.h>

#include <set>

#include "Classes/GameData/CurrencyManager.h"
#include "Classes/Revode/Elements/EMLayerBase.h"
#include "Classes/Revode/Furnishing/RevodeManager.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/Sandbox.h"
#include "Tests/Support/Shop.h"

using namespace engine;
using drive::find;
using drive::findAll;

namespace {

// Pairs the name of each element in the scene with its kind, from which the ids of its variants
// are computed.
const struct Exchangeable {
    const char* element;
    EMRevodeID kind;
} kExchangeable[] = {{"SceneEMDesc", EMRevodeID::DESC},     {"SceneEMTeacake", EMRevodeID::TEACAKE},
                     {"SceneEMTables", EMRevodeID::TABLES}, {"SceneEMCheckstand", EMRevodeID::CHECKSTAND},
                     {"SceneEMFloor", EMRevodeID::FLOOR},   {"SceneEMWall", EMRevodeID::WALL}};

// Goes past tiles, prices and confirmation, so ownership plays no part in these cases.
void choose(int id) { RevodeManager::getInstance()->changeEM(RevodeManager::getInstance()->getEMCfg(id)); }
int chosen(EMRevodeID kind) { return RevodeManager::getInstance()->getSelectedEMCfg(kind)->getId(); }

// The sets whose pictures show in an element.
std::set<std::string> setsIn(const std::string& element) {
    std::set<std::string> sets;
    // Collecting every set in view, and not just the first, reveals an element that has been left
    // half exchanged.
    for (const Node* node : drive::visibleNodes(find(element)))
        for (const std::string set : {"strawberry", "seaside", "forest", "palace"})
            if (drive::imageOf(node).find("shop/" + set) != std::string::npos) sets.insert(set);
    return sets;
}

}  // namespace

TEST(FurnitureTable, ListsByIdAndFallsBackToTheDefaultChoice) {
    Sandbox sandbox;
    // The rows are out of order and 12001 appears twice; the first one counts. A variant that
    // costs nothing is owned from the start, 12001 at 9 coins is not, and 12002 is owned through
    // its saved flag. Hence a+b-c+.
    sandbox.table("EM_config",
                  "id,sort,gold,diamond,path\n12002,2,0,5,c\n12000,2,0,0,a\n12001,2,9,0,b\n12001,2,0,0,repeat\n"
                  "13000,3,0,0,table\n");
    Settings::getInstance()->setBool("key_owned_12002", true);
    const RevodeManager* manager = RevodeManager::getInstance();

    std::vector<EMConfig*> variants;
    manager->getEMCfgsByType(variants, EMRevodeID::TEACAKE);
    std::string listed;
    for (const EMConfig* variant : variants) listed += variant->getCSBPath() + (variant->getOwned() ? "+" : "-");
    EXPECT_EQ(listed, "a+b-c+");

    // 12999 does not exist and 13000 belongs to another kind, so both saved choices fall back to
    // the first variant.
    for (const auto& [saved, layout] : {std::pair{12002, "c"}, {12999, "a"}, {13000, "a"}}) {
        Settings::getInstance()->setInt("key_deco_2", saved);
        EXPECT_EQ(manager->getEMCSBFile(EMRevodeID::TEACAKE), layout) << saved;
    }
    EXPECT_EQ(manager->getEMCSBFile(EMRevodeID::WALL), "");
}

TEST(ShopElements, EverySetReplacesTheLastAndAnswersTaps) {
    Shop shop({.day = 7});
    const Node* shopkeeper = find("waitress");
    LogCapture log;
    // The starting set comes last, so that returning to it is a real change as well.
    for (const auto& [number, set] : {std::pair{1, "seaside"}, {2, "forest"}, {3, "palace"}, {0, "strawberry"}}) {
        // Customers would get between the finger and the furniture.
        shop.layer()->showFurnishUI();
        shop.seconds(2);
        if (find("PopupHintMessage")) shop.tap("PopupHintMessage");
        // For kind 1 and set 2 this gives 10000 + 1000 + 2 = 11002.
        for (const auto& [element, kind] : kExchangeable) choose(10000 + 1000 * static_cast<int>(kind) + number);
        shop.seconds(1);

        for (const auto& [element, kind] : kExchangeable) {
            EXPECT_EQ(setsIn(element), std::set<std::string>{set}) << element;
            if (kind == EMRevodeID::FLOOR) continue;
            // Asking takes the sounds played so far, so the count below starts with the coming
            // tap.
            Shop::heard("");
            shop.tap(findAll(std::string(element) + "/1").front());
            EXPECT_EQ(Shop::heard(kind == EMRevodeID::CHECKSTAND ? "rock.mp3" : "bt_folder.mp3"), 1) << element;
        }
        // The day is written on the checkstand, so each new layout has to be given the number
        // again.
        EXPECT_EQ(shop.text("SceneEMCheckstand/txt_day"), "7");
    }
    shop.layer()->hideFurnishUI();
    // Comparing pointers shows that the same shopkeeper was carried over from counter to counter
    // and not created anew. She is away while the furnishing view is open, so it has to be closed
    // first.
    EXPECT_EQ(find("SceneEMCheckstand/waitress"), shopkeeper);
    EXPECT_EQ(log.count(".csb"), 0);
}

TEST(ShopElements, ATapCannotUndoAChange) {
    Shop shop;
    for (const auto& [element, id] : {std::pair{"SceneEMDesc", 11001}, {"SceneEMWall", 18001}}) {
        choose(id);
        // The tap arrives while the exchange is under way. Its own animation must not bring the
        // old picture back.
        shop.tap(std::string(element) + "/1");
        shop.seconds(2);
        EXPECT_EQ(setsIn(element), std::set<std::string>{"seaside"}) << element;
    }
}

TEST(ShopElements, OneBusyTableKeepsAllThreeAsTheyAre) {
    Shop shop;
    // The tap sets one table in motion, which makes it busy for a moment.
    shop.tap("table_3/1");
    choose(13001);
    shop.seconds(1);
    // The refusal has to reach the manager too, or the stored choice would differ from what the
    // shop shows.
    EXPECT_EQ(chosen(EMRevodeID::TABLES), 13000);
    EXPECT_EQ(setsIn("SceneEMTables"), std::set<std::string>{"strawberry"});

    choose(13001);
    EXPECT_EQ(chosen(EMRevodeID::TABLES), 13001);
}

TEST(ShopElements, ALayoutThatCannotBeLoadedLeavesTheOldOneStanding) {
    Shop shop;
    for (const std::string name : {"SceneEMDesc", "SceneEMWall"}) {
        auto* element = dynamic_cast<EMLayerBase*>(find(name));
        element->change("csb/nowhere.csb");
        shop.seconds(1);
        // An element that stayed busy after a failed load would refuse every later change.
        EXPECT_FALSE(element->isBusy());
        EXPECT_EQ(setsIn(name), std::set<std::string>{"strawberry"});
    }
}

TEST(CakeShelf, LeadsThroughTheChooserToDecorating) {
    Shop shop({.coins = 500});
    shop.tap("btn_click");
    shop.seconds(0.3f);
    shop.tap("btn_click");
    shop.wait("EmbryoChooseLayer");
    shop.seconds(1);
    // Buying here leads on to the decorating view without a separate tap.
    shop.tapWhenStill("btn_buy");
    shop.wait("CakeView");
}

TEST(ClawMachine, PaysACoinForAboutFourGrabsInTenAndIgnoresTapsMeanwhile) {
    constexpr int kGrabs = 40;
    Shop shop({.coins = 0});
    shop.layer()->showFurnishUI();
    shop.tapWhenStill("PopupHintMessage");
    shop.waitGone("PopupHintMessage");
    LogCapture log;
    for (int grab = 0; grab < kGrabs; ++grab) {
        const auto before = shop.coins();
        // The second tap falls into a running grab. The log must show 40 grabs in the end, not 80.
        shop.tap("claw");
        shop.tap("claw");
        shop.seconds(3);
        EXPECT_EQ(shop.coins(), before);
        // The prize hangs in the claw before its coin is credited, so the result is read now and
        // the balance checked 0.6 seconds later, where a win counts as 1.
        const bool won = find("claw/prize");
        shop.seconds(0.6f);
        EXPECT_EQ(shop.coins(), before + won);
    }
    EXPECT_EQ(log.count("claw_machine_click="), kGrabs);
    // Forty grabs at 0.4 make 16 on average, and 8 to 24 are accepted. For independent grabs the
    // standard deviation is about 3.1, so the margin spans roughly two and a half of them.
    EXPECT_NEAR(shop.coins(), kGrabs * 0.4, 8);
}

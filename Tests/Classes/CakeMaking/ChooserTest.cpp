/*
 * Plays the cake chooser the way a player would: it opens the layer in a scene of its own, taps
 * buttons by name, lets game time pass, and then checks both what is on show and what the data
 * managers hold. Chooser adds the opening, pressing and reading steps to the Game it derives from,
 * and gathers the cake ids that the layer reports back. Most steps wait 1.5 seconds for movement
 * to end. Where a test uses a bare tap or show instead, acting before things have settled is the
 * point.
 */
#include <gtest/gtest.h>

#include "Classes/CakeMaking/Chooser/EmbryoChooseLayer.h"
#include "Classes/CakeMaking/Chooser/EmbryoItem.h"
#include "Classes/GameData/CakeDataManager.h"
#include "Classes/GameData/EmbryoTicketManager.h"
#include "Tests/Support/Game.h"
#include "Tests/Support/OwnAssets.h"

using namespace engine;
using drive::find;

namespace {

// The tests count on the cakes of the game's own table being numbered from 10100 to 10600 in steps
// of 100.
constexpr int kBirthdayCake = 10100;
constexpr int kCupcakes = 10200;

CakeDataManager* cakes() { return CakeDataManager::getInstance(); }
int tickets() { return EmbryoTicketManager::getInstance()->getCurrentTicketCount(); }

class Chooser : public Game {
public:
    using Game::Game;

    // Returns with the layer still on its way in, for tests that tap too early. The callback keeps
    // a pointer to this object, which therefore has to outlive the scene.
    void show() {
        Scene* next = Scene::create();
        EmbryoChooseLayer::showInNode(next, [this](int cakeId) { chosen.push_back(cakeId); });
        open(next);
    }
    void showAndSettle() {
        show();
        seconds(1.5f);
    }
    // The order is in place before the layer is made, so that the chooser opens for that cake.
    void showOrder(int cakeId) {
        cakes()->researchCake(cakeId);
        cakes()->setCurrentUserRequirement(std::make_unique<TaskResult>(cakeId, std::vector<int>()));
        showAndSettle();
    }
    void press(const std::string& button) {
        tap(button);
        seconds(1.5f);
    }

    // 0 unless a cake stands exactly in the middle, at full size, with its own picture and name.
    int centredCake() {
        // One cake can have several cells in the carousel, so the id alone does not tell which is
        // in front. The position and the scale do.
        for (Node* cell : drive::findAll("EmbryoItem")) {
            const int id = static_cast<EmbryoItem*>(cell)->getCakeId();
            if (std::abs(drive::middleOf(cell).x - getScreenSize().width / 2) < 1 && cell->getScale() > 0.99f &&
                drive::findImage(cakes()->getCakeIcon(id), cell) &&
                text("Text_name") == cakes()->getCakelInfo(id)->get_name())
                return id;
        }
        return 0;
    }

    std::vector<int> chosen;
};

}  // namespace

TEST(Chooser, OpensOnTheLatestResearchedCakeAtEveryScreenWidth) {
    for (const auto& [width, height] : {std::pair(960, 640), {1280, 720}, {2436, 1125}})
        inOwnProcess([&] {
            Chooser game({}, {.width = width, .height = height});
            // Research adds up from pass to pass. On the third one 10100, 10200 and 10300 are all
            // researched, and the chooser has to open on 10300.
            for (int id = kBirthdayCake; id <= 10600; id += 100) {
                cakes()->researchCake(id);
                game.showAndSettle();
                EXPECT_EQ(game.centredCake(), id) << "width " << width;
            }
        });
}

TEST(Chooser, ShowsEachCakeOfTheTableAndOpensOnANewOne) {
    constexpr int kNewCake = 10700;
    const std::string portraits = "ui_public/makecake/selecte/procedure/icon_cake/";
    Chooser game;
    const OwnAssets assets;
    assets.table("cake_config", "id,name,unlockDay\n10100,10100001,0\n10300,10100003,4\n10700,10100002,0");
    // The new cake borrows the portrait of 10300, because centredCake accepts a cake only if its
    // picture is found.
    assets.write(portraits + "10700.png", *FileUtils::getInstance()->readFile(portraits + "10300.png"));
    assets.putFirst();

    game.showAndSettle();
    EXPECT_EQ(game.centredCake(), kNewCake);
    std::vector<int> shown;
    for (Node* cell : drive::findAll("EmbryoItem")) shown.push_back(static_cast<EmbryoItem*>(cell)->getCakeId());
    // Three cakes fill nine cells: the table's order, three times over.
    EXPECT_EQ(shown, (std::vector{10100, 10300, kNewCake, 10100, 10300, kNewCake, 10100, 10300, kNewCake}));
}

TEST(Chooser, TheCarouselGoesRoundBothWaysAndAlwaysRestsOnACake) {
    Chooser game;
    game.showAndSettle();
    int place = 0;
    // Five steps on in a ring of six is one step back. Fourteen turns go round more than twice
    // each way: forwards they end at place 2, and from there backwards at place 0.
    for (const auto& [button, step] : {std::pair("btn_nextpage", 1), {"btn_backpage", 5}})
        for (int turn = 0; turn < 14; ++turn) {
            game.press(button);
            place = (place + step) % 6;
            // An assertion that stops the test, since each later place is reckoned from this one.
            ASSERT_EQ(game.centredCake(), kBirthdayCake + place * 100) << button << ' ' << turn;
        }

    // Flings, some of them caught with two taps while they glide.
    const Vec2 middle = game.getScreenSize().middle();
    for (const float distance : {-500, 430, 150, -60, 520, 520, 520}) {
        game.drag(middle, middle + Vec2(distance, 0));
        // Only the three flings of 520 are caught. The one of -500 is compared with its sign and
        // glides on freely.
        for (int taps = distance > 500 ? 2 : 0; taps > 0; --taps) game.tap(middle);
        game.seconds(2);
        EXPECT_NE(game.centredCake(), 0) << distance;
        EXPECT_TRUE(dynamic_cast<ui::Widget*>(find("btn_nextpage"))->isTouchEnabled());
    }
}

TEST(Chooser, OffersNoWayToACakeThatIsNotChosenYetOrNotResearched) {
    Chooser game({.coins = 1000, .tickets = 9});
    game.showAndSettle();
    // The places are noted while the buttons exist. Later they are tapped by position, since a
    // button that is not there cannot be found by name.
    std::vector<Vec2> ways;
    for (const char* name : {"btn_bake", "btn_bake_ticket", "btn_buy"}) ways.push_back(drive::middleOf(find(name)));

    game.show();
    for (const Vec2 way : ways) game.tap(way);
    game.seconds(1.5f);

    game.press("btn_nextpage");
    const int day = cakes()->getCakelInfo(kCupcakes)->get_unlockDay();
    EXPECT_EQ(game.text("Text_research"), std::to_string(day) + " days in business unlock this cake");
    EXPECT_FALSE(find("btn_bake") || find("btn_buy") || find("insufficient") || find("panel_bake"));
    for (const Vec2 way : ways) game.tap(way);
    game.seconds(1.5f);

    EXPECT_TRUE(find("EmbryoChooseLayer"));
    EXPECT_EQ(game.coins(), 1000);
    EXPECT_EQ(tickets(), 9);
}

TEST(Chooser, BakesForTicketsOnlyWhenThereAreEnough) {
    Chooser game({.tickets = 2});
    game.showOrder(kCupcakes);
    EXPECT_EQ(game.centredCake(), kCupcakes);
    EXPECT_FALSE(find("btn_nextpage"));
    // The cake costs 3 tickets and the player holds 2.
    EXPECT_EQ(game.text("Text_number"), "2/3");
    EXPECT_TRUE(find("panel_bake") && !find("insufficient"));

    game.press("btn_bake_ticket");
    EXPECT_EQ(game.text("text_content"), localized(10700018));
    game.press("btn_ok");

    EmbryoTicketManager::getInstance()->updateTicketCount(1);
    EXPECT_EQ(game.text("Text_number"), "3/3");
    // Go by the states here, not the names: panel_bake shows at 2 of 3, and insufficient takes its
    // place at 3 of 3.
    EXPECT_TRUE(find("insufficient") && !find("panel_bake"));
    game.press("btn_bake_ticket");
    EXPECT_EQ(tickets(), 0);
    EXPECT_EQ(cakes()->getCakeEmbryoNum(kCupcakes), 1);
    EXPECT_EQ(game.chosen, std::vector{kCupcakes});
    EXPECT_FALSE(find("EmbryoChooseLayer"));
}

TEST(Chooser, BuyingShortOfCoinsOffersTheExchangeAndThenPaysOnce) {
    const int price = 30;
    Chooser game({.coins = price - 1, .diamonds = 1, .tickets = 5});
    game.showAndSettle();
    ASSERT_EQ(game.text("Text_price"), std::to_string(price));
    game.press("btn_buy");
    EXPECT_EQ(game.coins(), price - 1);
    game.press("ExchangePopup/btn_ok");
    EXPECT_FALSE(find("PopupMessage")) << "the coins are no longer short";
    // Read after the exchange, so that the test does not depend on how many coins a diamond
    // brings.
    const long long coins = game.coins();

    // Five taps with no wait between them. Only the first may count: one price paid, no ticket
    // spent, one cake base gained and one id reported.
    for (const char* button : {"btn_buy", "btn_buy", "btn_bake_ticket", "btn_bake", "btn_back"}) game.tap(button);
    EXPECT_TRUE(game.chosen.empty()) << "not before the chooser has gone";
    game.seconds(2);
    EXPECT_EQ(game.coins(), coins - price);
    EXPECT_EQ(tickets(), 5);
    EXPECT_EQ(cakes()->getCakeEmbryoNum(kBirthdayCake), 1);
    EXPECT_EQ(game.chosen, std::vector{kBirthdayCake});
    EXPECT_EQ(game.scene()->getChildrenCount(), 0u);
}

TEST(Chooser, APlayerWithNoDiamondsEitherIsToldOnceForEachTry) {
    Chooser game({.coins = 1, .diamonds = 0});
    game.showAndSettle();
    for (int tries = 0; tries < 2; ++tries) {
        game.press("btn_buy");
        // Exactly one message each time, so that neither a second popup nor a leftover from the
        // first try goes unnoticed.
        EXPECT_EQ(drive::findAll("PopupMessage").size(), 1u);
        game.press("PopupMessage/btn_ok");
    }
    EXPECT_EQ(game.coins(), 1);
}

TEST(Chooser, OpensWithNoResearchedCakeAndSellsNone) {
    Chooser game({.coins = 500});
    // With its unlock day moved from 0 to 1, the birthday cake is no longer researched at the
    // start, which leaves none that is.
    cakes()->getCakelInfo(kBirthdayCake)->set_unlockDay(1);
    ASSERT_TRUE(cakes()->getResearchedCakes().empty());
    game.showAndSettle();
    EXPECT_NE(game.centredCake(), 0);
    EXPECT_FALSE(find("btn_buy") || find("btn_bake") || find("btn_bake_ticket"));
}

TEST(Chooser, MakingKeepsTheOrderAndGoingBackGivesItUp) {
    Chooser game({.coins = 100});
    game.showOrder(kCupcakes);
    game.press("btn_bake");
    EXPECT_TRUE(find("FactoryScene"));
    EXPECT_TRUE(cakes()->getCurrentUserRequirement());

    game.showOrder(kCupcakes);
    // A tap without a wait, so that the purchase is tried while the chooser is already leaving.
    // The coins must stay at 100.
    game.tap("btn_back");
    game.press("btn_buy");
    EXPECT_TRUE(find("MainRevodeScene"));
    EXPECT_FALSE(cakes()->getCurrentUserRequirement());
    EXPECT_EQ(game.coins(), 100);
    EXPECT_TRUE(game.chosen.empty());
}

/*
 * Buys and swaps furniture in the running shop by tapping what a player would tap, then checks
 * pictures, balances and saved choices. A variant is bought through its tile and a confirmation
 * popup, and the shop's own life pauses while the furnishing view is open. Several cases run in a
 * process of their own, so that singletons and ownership start afresh.
 */
#include <gtest/gtest.h>

#include "Classes/GameData/LevelManager.h"
#include "Classes/KivraFramework/CrossPlatformAPI/systemfunction/BVSystemFunction.h"
#include "Classes/Revode/Furnishing/RevodeManager.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/Shop.h"
#include "Tests/Support/TempFolder.h"

using namespace engine;
using drive::find;
using drive::findAll;

namespace {

// An id is 10000 plus 1000 times the kind plus the number of the set, so 11001 is set 1 of kind 1.
// The last three digits also serve as the tile's position in its tab.
constexpr int kSeasideChair = 11001;
constexpr int kSeasideTrolley = 12001;
constexpr int kPalaceChair = 11003;

const EMConfig& variant(int id) { return *RevodeManager::getInstance()->getEMCfg(id); }
bool inShop(const std::string& picture) { return drive::findImage("shop/" + picture); }

class Furnisher : public Shop {
public:
    // The hint that greets the first visit closes at any touch, so it is dismissed here before a
    // test's first tap could be spent on it.
    explicit Furnisher(const Save& save, const drive::Options& options = {}) : Shop(save, options) {
        tap("btn_decoration");
        tapWhenStill("PopupHintMessage");
        waitGone("PopupHintMessage");
    }

    // The tab comes from the variant's sort, and the tiles must stand still before their positions
    // can be tapped.
    void openTabOf(int id) {
        tapWhenStill("kind_" + std::to_string(variant(id).getSort()));
        waitStill("EMIcon");
    }

    // A part of a variant's tile, or null if it does not show.
    static Node* onTile(int id, const std::string& part) { return find(part, findAll("EMIcon").at(id % 1000)); }

    // The extra second lets the new furniture take its place before pictures are compared.
    void confirm() {
        tapWhenStill("btn_right");
        waitGone("PopupCostConfirm");
        seconds(1);
    }
};

}  // namespace

TEST(Furnishing, WhatIsBoughtWithCoinsOrDiamondsShowsAndSurvivesARestart) {
    const TempFolder data;
    inOwnProcess([&] {
        Furnisher shop({.coins = 5000, .diamonds = 50}, {.dataDir = data.path()});
        LogCapture log;
        for (const int id : {kSeasideChair, kSeasideTrolley}) {
            shop.openTabOf(id);
            shop.tap(shop.onTile(id, "btn_buy"));
            shop.confirm();
            EXPECT_TRUE(shop.onTile(id, "Completed"));
            EXPECT_FALSE(shop.onTile(id, "btn_buy"));
            // The default variant, one id lower, was in use until now and therefore offers itself
            // for selection again.
            EXPECT_TRUE(shop.onTile(id - 1, "btn_select"));
        }
        EXPECT_TRUE(inShop("seaside/sofa.png") && inShop("seaside/trolley.png"));
        EXPECT_EQ(shop.coins(), 5000 - variant(kSeasideChair).getGold());
        EXPECT_EQ(shop.diamonds(), 50 - variant(kSeasideTrolley).getDiamond());
        EXPECT_EQ(LevelManager::getInstance()->getHearts(),
                  variant(kSeasideChair).getHearts() + variant(kSeasideTrolley).getHearts());
        // One of the two purchases was paid in coins and the other in diamonds, yet a single entry
        // of this kind is logged.
        EXPECT_EQ(log.count("house_deco_buy="), 1);
    });
    // A second process shares just the data folder with the first, so whatever it shows must have
    // been read back from there.
    inOwnProcess([&] {
        Furnisher shop({}, {.dataDir = data.path()});
        EXPECT_TRUE(inShop("seaside/sofa.png") && inShop("seaside/trolley.png"));

        const auto coins = shop.coins();
        shop.openTabOf(kSeasideChair);
        // Switching goes to the default and back, which proves that an owned variant can be chosen
        // repeatedly without a second payment.
        for (const auto& [id, picture] :
             {std::pair{kSeasideChair - 1, "strawberry/sofa.png"}, {kSeasideChair, "seaside/sofa.png"}}) {
            shop.tap(shop.onTile(id, "btn_select"));
            shop.seconds(1);
            EXPECT_TRUE(inShop(picture));
        }
        EXPECT_EQ(shop.coins(), coins);
    });
}

TEST(Furnishing, TooLittleMoneyOrASecondThoughtChangesNothing) {
    // Coins short and no diamonds gives a plain message, coins short with diamonds at hand offers
    // an exchange, and diamonds short gives a message. The last case can afford the chair but
    // cancels.
    const struct {
        int id, coins, diamonds;
        const char *popup, *wayOut;
    } cases[] = {{kSeasideChair, 1, 0, "PopupMessage", "btn_ok"},
                 {kSeasideChair, 1, 50, "ExchangePopup", "btn_cancel"},
                 {kSeasideTrolley, 5000, 1, "PopupMessage", "btn_ok"},
                 {kSeasideChair, 5000, 0, "PopupCostConfirm", "btn_cancel"}};
    for (const auto& c : cases) {
        inOwnProcess([&] {
            Furnisher shop({.coins = c.coins, .diamonds = c.diamonds});
            shop.openTabOf(c.id);
            shop.tap(shop.onTile(c.id, "btn_buy"));
            shop.tapWhenStill(std::string(c.popup) + '/' + c.wayOut);
            shop.waitGone(c.popup);

            EXPECT_FALSE(variant(c.id).getOwned());
            EXPECT_EQ(shop.coins(), c.coins);
            EXPECT_EQ(shop.diamonds(), c.diamonds);
            EXPECT_TRUE(inShop("strawberry/sofa.png") && inShop("strawberry/trolley.png"));
        });
    }
}

TEST(Furnishing, AVariantAboveTheStarLevelCannotBeBought) {
    Furnisher shop({.coins = 99999});
    shop.openTabOf(kPalaceChair);
    // The lock takes the place of both buttons. It depends on the variant and not on money: 99999
    // coins do not help, while the cheaper set beside it stays open.
    EXPECT_TRUE(shop.onTile(kPalaceChair, "btn_lock"));
    EXPECT_FALSE(shop.onTile(kPalaceChair, "btn_buy") || shop.onTile(kPalaceChair, "btn_select"));
    EXPECT_FALSE(shop.onTile(kSeasideChair, "btn_lock"));
}

TEST(Furnishing, OneConfirmationOpensAtATimeAndDeliversThoughItsTileHasGone) {
    Furnisher shop({.coins = 5000, .diamonds = 50, .hearts = 200});
    // Three fingers are needed at once here: two resting ones and the one that taps.
    BVSystemFunction().setMultipleTouchEnabled(true);
    shop.openTabOf(kSeasideChair);
    const WeakRef<Node> buy = shop.onTile(kSeasideChair, "btn_buy");

    // Fingers that rest on another offer and another tab lift once the confirmation is open.
    shop.down(1, drive::middleOf(shop.onTile(kSeasideChair + 1, "btn_buy")));
    shop.down(2, drive::middleOf(find("kind_8")));
    // With the confirmation open, lifting finger 1 from the other offer must not open a second
    // one, while lifting finger 2 still switches the tab and destroys the tile.
    shop.tap(buy.get());
    shop.up(1);
    EXPECT_EQ(findAll("PopupCostConfirm").size(), 1u);
    shop.up(2);
    shop.frames(2);
    // The weak reference empties when the button is destroyed. Were it still alive, the purchase
    // below would not show that the popup can deliver without its tile.
    ASSERT_FALSE(buy);

    shop.confirm();
    EXPECT_EQ(shop.coins(), 5000 - variant(kSeasideChair).getGold());
    EXPECT_TRUE(inShop("seaside/sofa.png"));
}

TEST(Furnishing, TheShopStandsStillUntilItIsDone) {
    Furnisher shop({});
    shop.openTabOf(kSeasideChair);
    shop.openTabOf(18000);
    EXPECT_FALSE(dynamic_cast<ui::CheckBox*>(find("kind_1"))->isSelected());
    EXPECT_TRUE(drive::findImage("18003.png"));
    // This tab is already open, so the tap folds its tiles away; the loop below counts on finding
    // no EMIcon.
    shop.tap("kind_8");

    shop.tap("btn_click");
    // Twenty seconds leave time for customers to turn up, if the shop were still letting them in.
    shop.seconds(20);
    for (const char* away : {"waitress", "EmbryoTicketUILayer", "FortuneWheelUI", "EMIcon", "NPCBase"})
        EXPECT_FALSE(find(away)) << away;
    EXPECT_EQ(Shop::heard("ring.mp3"), 0);

    shop.tap("btn_close");
    shop.seconds(1);
    EXPECT_TRUE(find("waitress") && find("EmbryoTicketUILayer"));

    shop.tap("btn_decoration");
    // The wait gives the hint time to appear, so its absence means that it is shown on the first
    // visit and not on the second.
    shop.seconds(2);
    EXPECT_TRUE(find("kind_1"));
    EXPECT_FALSE(find("PopupHintMessage"));
}

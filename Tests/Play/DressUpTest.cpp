/*
 * Dresses the shopkeeper through the wardrobe and through Protagonist itself, and judges the
 * result by the pictures in her skeleton's slots instead of by the saved settings. The wardrobe
 * cases go through pick, then answer if a purchase has to be confirmed, and read the outcome with
 * worn and isLit. A restart is played by giving several processes one TempFolder as their data
 * folder, so that nothing but the files passes between them.
 */
#include <gmock/gmock.h>

#include "Classes/Dress/DressAdapter.h"
#include "Classes/Dress/DressScene.h"
#include "Classes/Dress/DressSelectLayer.h"
#include "Classes/Dress/Protagonist.h"
#include "Classes/GameData/PropManager.h"
#include "Classes/KivraFramework/LocalizedText.h"
#include "Engine/render/TextureCache.h"
#include "Engine/skeleton/SkeletonAnimation.h"
#include "Engine/skeleton/SkeletonData.h"
#include "Engine/storage/FileUtils.h"
#include "Tests/Support/Shop.h"
#include "Tests/Support/TempFolder.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// The first three digits are the number at the end of the saved keys: 2010000 is kept under
// diy_key__201.
constexpr int kBob = 2010000, kTwinTails = 2010001, kBlouse = 2020000, kSailorShirt = 2020001, kApronSkirt = 2030000;
constexpr int kSundress = 2040000, kTiara = 2070004;

// The lookup is dereferenced unchecked, so the id must be that of a configured item.
Prop& item(int id) { return *PropManager::getInstance()->getPropConfig(id); }

// The ids of the items whose pictures the shopkeeper shows.
std::set<int> worn() {
    // A set, because one item may fill several slots. It is sorted too, so the expected ids below
    // are written in ascending order.
    std::set<int> ids;
    for (const Slot& slot : drive::find<Protagonist>()->getSkeleton()->getData().slots) {
        const std::string& file = slot.attachment->texture->getFileName();
        // Slots with no alpha hold clothes that are not shown. std::stoi stops at the first
        // character that is not a digit, so a file named 2040000.png gives 2040000.
        if (slot.alpha > 0 && file.starts_with("content/props/"))
            ids.insert(std::stoi(file.substr(file.rfind('/') + 1)));
    }
    return ids;
}

// Waits at both ends: the tap has to meet a hint that has stopped moving, and what follows must
// not be swallowed by a hint that is still closing.
void closeHint(Game& game) {
    game.waitStill("PopupHintMessage");
    game.tap(Vec2(300, 300));
    game.waitGone("PopupHintMessage");
}

void openWardrobe(Game& game) {
    game.open(DressScene::scene());
    closeHint(game);
}

// Opens the item's category, scrolls the list until the item shows, and taps it.
void pick(Game& game, int id) {
    game.tap(std::string("tab_") + PropManager::getPropNameBySort(item(id).getSort()));
    const Vec2 middle = drive::find<GridView>()->getViewRect().middle();
    // The list follows the finger, so the finger travels as far as the item has to. With the
    // middle at 400 and the item at 100, it moves up by 300.
    const float distance = middle.y - drive::middleOf(game.wait(std::to_string(id))).y;
    // An item within 200 points of the middle is taken to be in view already.
    if (std::abs(distance) > 200) {
        game.down(0, middle);
        game.glide(0, middle + Vec2(0, distance), 30);
        game.up(0);
    }
    game.tapWhenStill(std::to_string(id));
}

// Fits the purchase question alone, as it waits for PopupCostConfirm to go.
void answer(Game& game, const std::string& button) {
    game.tapWhenStill(button);
    game.waitGone("PopupCostConfirm");
}

// Needs an item that is not owned yet and enough money; otherwise the question that answer taps on
// does not come.
void buy(Game& game, int id) {
    pick(game, id);
    answer(game, "btn_right");
}

// The highlight hangs beside the node that is named after the id, under the same parent. The
// item's category must be open, or find has no such node.
bool isLit(int id) {
    return drive::find(std::to_string(id))->getParent()->getChildByTag(DressAdapter::kHighlightTag)->isVisible();
}

// Three runs over one data folder: buy, restart and buy again, restart and change back.
TEST(DressUp, ClothesBoughtWithCoinsAndDiamondsAreWornInTheShopAndAfterARestart) {
    const TempFolder saves;
    inOwnProcess([&] {
        Shop game({.coins = 5000, .diamonds = 50, .others = {{"isFirstMainRevode", "false"}}},
                  {.dataDir = saves.path()});
        game.tapWhenStill("btn_dress");
        closeHint(game);
        game.waitGone("ZarnicLoadingLayer");
        EXPECT_THAT(worn(), ElementsAre(kBob, kBlouse, kApronSkirt));
        buy(game, kSundress);
        buy(game, kTiara);
        // A dress takes the place of both top and skirt, while headwear is added to them.
        EXPECT_THAT(worn(), ElementsAre(kBob, kSundress, kTiara));
        EXPECT_FALSE(drive::find("2070004/price"));
        EXPECT_TRUE(isLit(kTiara));
        EXPECT_EQ(game.coins(), 5000 - item(kSundress).getGold());
        EXPECT_EQ(game.diamonds(), 50 - item(kTiara).getDiamond());
        EXPECT_THAT(FileUtils::getInstance()->getMissingFiles(), testing::IsEmpty());

        game.back();
        game.tap("btn_back");
        // Waits for the shop's own figure, so that worn reads her and not the one in the wardrobe.
        game.wait("MainRevodeScene/waitress");
        EXPECT_THAT(worn(), ElementsAre(kBob, kSundress, kTiara));
    });
    inOwnProcess([&] {
        // No money or settings are given here, so purse and clothes come from the folder of the
        // run before.
        Game game({}, {.dataDir = saves.path()});
        openWardrobe(game);
        EXPECT_THAT(worn(), ElementsAre(kBob, kSundress, kTiara));
        buy(game, kSailorShirt);
        // A top ends the dress, and the default skirt fills the gap that it leaves.
        EXPECT_THAT(worn(), ElementsAre(kBob, kSailorShirt, kApronSkirt, kTiara));
    });
    // Only a top is saved now, yet she is fully dressed; and the dress is still hers.
    inOwnProcess([&] {
        Game game({}, {.dataDir = saves.path()});
        openWardrobe(game);
        EXPECT_EQ(game.setting("diy_key_using__203"), "false");
        EXPECT_THAT(worn(), ElementsAre(kBob, kSailorShirt, kApronSkirt, kTiara));
        // Picked but not answered: the dress is owned, so it goes on with no question and no
        // payment.
        pick(game, kSundress);
        EXPECT_THAT(worn(), ElementsAre(kBob, kSundress, kTiara));
    });
}

TEST(DressUp, TooLittleMoneyOrACancelChangesNothing) {
    // Below the sundress's price in coins and the tiara's in diamonds, so each brings its own
    // message.
    Game game({.coins = 300, .diamonds = 1});
    openWardrobe(game);
    for (const auto& [id, message] : {std::pair{kSundress, 10700001}, {kTiara, 10700002}}) {
        pick(game, id);
        const auto shown = drive::visibleNodes(game.waitStill("PopupMessage"));
        EXPECT_THAT(shown, testing::Contains(testing::ResultOf(drive::textOf, localized(message))));
        game.seconds(1);
        game.tap(Vec2(20, 20));
        game.waitGone("PopupMessage");
    }
    // The twin tails are within the 300 coins, so here it is the cancel that keeps them off.
    pick(game, kTwinTails);
    answer(game, "btn_cancel");
    EXPECT_THAT(worn(), ElementsAre(kBob, kBlouse, kApronSkirt));
    EXPECT_EQ(game.coins(), 300);
    EXPECT_EQ(game.diamonds(), 1);
}

TEST(DressUp, AnItemIsOfferedOnceAtATime) {
    Game game({.coins = 5000});
    openWardrobe(game);
    pick(game, kTwinTails);
    // The list follows one finger only, so no touch can ask a second time.
    drive::find<DressSelectLayer>()->onItemSelected(2);
    EXPECT_EQ(drive::findAll("PopupCostConfirm").size(), 1u);
    answer(game, "btn_right");
    // Once owned, the same item raises no question, and the coins below show a single payment.
    pick(game, kTwinTails);
    EXPECT_FALSE(drive::find("PopupCostConfirm"));
    EXPECT_EQ(game.coins(), 5000 - item(kTwinTails).getGold());
}

TEST(DressUp, EachCategoryKeepsItsScrollAndItsHighlight) {
    // The tiara starts out owned, so picking it puts it on at once, with no dialog over the tabs.
    Game game({.others = {{"KEY_PORP_2070004", "true"}}}, {.language = "zh"});
    openWardrobe(game);
    EXPECT_EQ(game.text("Text_1"), "发型");
    // The default hair is worn but not marked as a choice.
    EXPECT_FALSE(isLit(kBob));
    pick(game, kTiara);
    const auto* grid = drive::find<GridView>();
    EXPECT_GT(grid->getContentOffset(), grid->getMaxOffset()) << "the list should still be bouncing back";

    // The tab changes while the list is still past its end, the moment at which one category could
    // hand its offset to the next.
    game.tap("tab_hair");
    game.seconds(1);
    EXPECT_EQ(grid->getContentOffset(), 0);
    // This hair ends in 0004 as the tiara does, so a highlight carried over by place in the list
    // would show up here.
    EXPECT_FALSE(isLit(2010004));
    game.tap("tab_headwear");
    game.seconds(1);
    // What is restored is the end of the list, not the overshoot at which it was left.
    EXPECT_NEAR(grid->getContentOffset(), grid->getMaxOffset(), 1);
    EXPECT_TRUE(isLit(kTiara));
}

// Three kinds of bad save: key 201 names an item whose id starts with 207, key 204 names the
// unknown id 99, and key 205 is in use without naming any.
TEST(Shopkeeper, SavedClothesThatDoNotExistGiveWayToTheDefault) {
    Game game({.others = {{"diy_key_using__201", "true"},
                          {"diy_key__201", "2070004"},
                          {"diy_key_using__204", "true"},
                          {"diy_key__204", "99"},
                          {"diy_key_using__205", "true"}}});
    game.scene()->addChild(Protagonist::create());
    EXPECT_THAT(worn(), ElementsAre(kBob, kBlouse, kApronSkirt));
    // The default is written back over the bad id, not merely shown.
    EXPECT_EQ(game.setting("diy_key__201"), "2010000");
    EXPECT_EQ(game.setting("diy_key_using__202"), "true");
    // Nothing takes the place of the item missing under 205, so its key is switched off.
    EXPECT_EQ(game.setting("diy_key_using__205"), "false");
}

TEST(Shopkeeper, EveryItemHasAnIconAndPicturesOfItsSlotsSize) {
    Game game;
    Protagonist* figure = Protagonist::create();
    game.scene()->addChild(figure);
    for (const Prop* prop : PropManager::getInstance()->getAllProps()) {
        EXPECT_TRUE(TextureCache::getInstance()->addImage(prop->getIcon())) << prop->getId();
        figure->dressUp(prop);
        EXPECT_THAT(worn(), testing::Contains(prop->getId()));
        for (const Slot& slot : figure->getSkeleton()->getData().slots) {
            const Size drawn = slot.attachment->texture->getContentSize();
            const auto& corners = slot.attachment->vertices;
            // With four corners the opposite of corner 0 is corner 2; with any other count the
            // last vertex is used. A picture of 30 by 40 has a diagonal of 50, and so must its
            // slot, or it would be drawn stretched.
            const float diagonal =
                corners.front().position.distance(corners[corners.size() == 4 ? 2 : corners.size() - 1].position);
            EXPECT_NEAR(drawn.toVec2().length(), diagonal, 0.01) << prop->getId() << " " << slot.name;
        }
    }
}

// The touches that must do nothing come first, because the last one leaves the scene.
TEST(Shopkeeper, OnlyATapOnHerHairOpensTheWardrobe) {
    Game game;
    Protagonist* figure = Protagonist::create();
    figure->setScale(0.45f);
    figure->setPosition(400, 100);
    game.scene()->addChild(figure);
    const Vec2 hair = figure->getHairBox().middle();
    // Touch has not been enabled yet, so even a tap on the hair is ignored.
    game.tap(hair);
    figure->setTouchEnable(true);
    game.tap(hair - Vec2(0, 120));
    // Starts and ends near the hair, but 12 points of travel make it a drag and not a tap.
    game.drag(hair, hair + Vec2(12, 0), 2);
    EXPECT_FALSE(drive::find("ZarnicLoadingLayer"));
    game.tap(hair);
    game.wait("DressScene");
}

}  // namespace

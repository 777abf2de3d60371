/*
 * Checks how CSV tables turn into game records and how records share progress through Settings.
 * Where a test needs rows, it writes small tables into a Sandbox first, then asks a manager
 * singleton for its records and compares them with the rows. Unlocked and researched cakes are
 * kept under Settings keys that end in the record's id.
 */
#include <gmock/gmock.h>

#include "Classes/GameData/CakeDataManager.h"
#include "Classes/GameData/DecorateDataManager.h"
#include "Classes/GameData/DecorateStepInfo.h"
#include "Classes/GameData/OvenDataManager.h"
#include "Engine/storage/Settings.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/Sandbox.h"

using namespace engine;
using testing::ElementsAre;

namespace {

std::vector<int> idsOf(const std::vector<DecorateInfo*>& items) {
    std::vector<int> ids;
    for (const DecorateInfo* item : items) ids.push_back(item->get_id());
    return ids;
}

}  // namespace

TEST(CakeData, ReadsRowsByColumnNameAndKeepsTheFirstOfAnId) {
    const Sandbox box;
    // The cake's name column holds the id of a row in this table, so 9 becomes Sponge.
    box.table("strings", "id,info\n9,Sponge");
    // Row 7 is written first but listed second, because the records come in id order. Row 4 stops
    // after its price, which leaves its materials empty, and the second row 7 must not turn the
    // price of 30 into 2.
    box.table("cake_config", R"(id,embryo_price,name,stepClass,materials,positionsInOven,costCoin
7,30,9,"StirLayer,BakeLayer","3,5","{100,200}.{300,-20}",50
4,1
7,2)");
    box.table("oven_config", "id,finishTime,costCoin\n7,5,200\n1,8,0");

    const auto cakes = CakeDataManager::getInstance()->getAllCakeInfo();
    ASSERT_EQ(cakes.size(), 2u);
    EXPECT_TRUE(cakes[0]->get_materials().empty());
    CakeDataInfo* cake = cakes[1];
    EXPECT_EQ(cake->get_embryo_price(), 30);
    EXPECT_EQ(cake->get_name(), "Sponge");
    EXPECT_THAT(cake->get_stepClass(), ElementsAre("StirLayer", "BakeLayer"));
    EXPECT_THAT(cake->get_materials(), ElementsAre(3, 5));
    EXPECT_THAT(cake->get_positionsInOven(), ElementsAre(Vec2(100, 200), Vec2(300, -20)));

    // Oven 1 costs nothing and is open from the start. Oven 7 costs 200 and opens through the key
    // that unlocking cake 7 writes.
    const auto ovens = OvenDataManager::getInstance()->getAllOvenInfo();
    EXPECT_TRUE(ovens[0]->isUnlock());
    EXPECT_FALSE(ovens[1]->isUnlock());
    cake->unlock();
    EXPECT_TRUE(Settings::getInstance()->getBool("KEY_UNLOCKED_PREFIX_7"));
    EXPECT_TRUE(ovens[1]->isUnlock());
}

TEST(CakeData, OffersCakesForResearchInIdOrderOnceTheirDayHasCome) {
    const Sandbox box;
    // On day 3 the cakes 2 (day 3) and 5 (day 1) are on offer, while 7 waits for day 4. Cake 1,
    // with day 0, counts as researched without a key, which makes three researched cakes at the
    // end.
    box.table("cake_config", "id,unlockDay\n7,4\n5,1\n2,3\n1,0");
    Settings::getInstance()->setInt("THIS_DAY_KEY", 3);
    auto* cakes = CakeDataManager::getInstance();

    for (const int id : {2, 5}) {
        ASSERT_TRUE(cakes->haveAvailableResearchCake());
        EXPECT_EQ(cakes->getResearchAvailableCakeInfo()->get_cakeID(), id);
        cakes->researchCake(id);
    }
    EXPECT_FALSE(cakes->haveAvailableResearchCake());
    EXPECT_EQ(cakes->getResearchedCakes().size(), 3u);
    EXPECT_FALSE(Settings::getInstance()->find("KEY_RESEARCH_PREFIX_1"));
}

TEST(GameData, AnUnreadableTableIsLoggedAndEmpty) {
    const Sandbox box;
    const LogCapture log;

    CakeDataManager::getInstance()->researchCake(1);
    EXPECT_EQ(CakeDataManager::getInstance()->getCakeIcon(1), "");
    EXPECT_EQ(OvenDataManager::getInstance()->getOvenInfo(1), nullptr);
    EXPECT_EQ(DecorateDataManager::getInstance()->getDecorateItemIcon(1), "");
    EXPECT_EQ(DecorateDataManager::getInstance()->getTypeId("fruit"), 0);
    EXPECT_EQ(DecorateDataManager::getInstance()->randomItemOfType(100), 0);
    // The cake and decorate managers were asked more than once above, so a count of 1 shows that
    // the failure is not logged again with each call.
    for (const char* table : {"cake_config", "oven_config", "cake_decorate_data"}) EXPECT_EQ(log.count(table), 1);
}

TEST(DecorateData, ListsItemsByCategoryAndByCake) {
    const Sandbox box;
    box.table("cake_decorate_data", "id,cake_id,sort_name\n302,2,fruit\n401,3,candle\n301,2,fruit\n201,2,icing");
    const auto* items = DecorateDataManager::getInstance();

    // By name the items keep the file's order; by type id or by cake they come in id order.
    EXPECT_THAT(idsOf(items->getDecoratesDataByType("fruit")), ElementsAre(302, 301));
    EXPECT_THAT(idsOf(items->getDecoratesDataByTypeID(300)), ElementsAre(301, 302));
    EXPECT_THAT(idsOf(items->getAllDecorateByCakeId(2)), ElementsAre(201, 301, 302));
    // The type id is an item's id divided by 100, here 302 / 100 = 3, whereas
    // getDecoratesDataByTypeID takes 300.
    EXPECT_EQ(items->getTypeId("fruit"), 3);
    EXPECT_EQ(items->getDecorateItemIcon(302), "content/decorate/2/fruit/icon/302.png");
}

TEST(DecorateStepInfo, KeepsTheScriptInFileOrder) {
    const Sandbox box;
    // The step number does not sort the script: row 9 stays ahead of row 1. The 2 in showPanel
    // counts as set, and the empty showNext as not set.
    box.table("decorateConfig_12", R"(step,actionName,boneName,toolAnchorPoint,showPanel,showNext
9,choose,"a_1,a_2","{0.25,1}",2,
1,Drag,,,,1)");

    const auto steps = DecorateStepInfo::loadScript(12);
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0]->get_actionType(), StepType::CHOOSE);
    EXPECT_THAT(steps[0]->get_boneNames(), ElementsAre("a_1", "a_2"));
    EXPECT_EQ(steps[0]->get_toolAnchorPoint(), Vec2(0.25f, 1));
    EXPECT_TRUE(steps[0]->get_showPanel() && !steps[0]->get_showNext());
    EXPECT_EQ(steps[1]->get_actionType(), StepType{});
}

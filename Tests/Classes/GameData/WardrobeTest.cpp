/*
 * Checks which wardrobe items count as owned and how an outfit changes, with both kept in
 * Settings. The first test gives PropManager a price table and purchase keys, then buys an item
 * and loads again. The second has RoleClothingManager put on clothes in turn, and reads back the
 * map of worn items and the stored keys.
 */
#include <gmock/gmock.h>

#include "Classes/GameData/PropManager.h"
#include "Classes/GameData/RoleClothingManager.h"
#include "Engine/storage/Settings.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/Sandbox.h"

using namespace engine;
using testing::ElementsAre;

namespace {

std::vector<int> idsOf(const std::vector<Prop*>& items) {
    std::vector<int> ids;
    for (const Prop* item : items) ids.push_back(item->getId());
    return ids;
}

// The default of none tells a key that was never written from one that holds false.
std::string setting(const std::string& key) { return Settings::getInstance()->getString(key, "none"); }

}  // namespace

TEST(Wardrobe, WhatHasNoPriceIsOwnedAndTheRestOnceBought) {
    const Sandbox sandbox;
    sandbox.table("dress_config", R"(id,sort,approach_way,gold,diamond
2020002,202,1,100,0
2010000,201,3,0,0
2020000,202,2,0,5
2020001,202,1,0,0
2020002,202,1,999,0)");
    // A free item's key is never read, and a bought one's is.
    Settings::getInstance()->setBool("KEY_PORP_2010000", false);
    Settings::getInstance()->setBool("KEY_PORP_2020000", true);
    PropManager* wardrobe = PropManager::getInstance();

    // The list is sorted by id. Item 2020000 is owned through its key and 2020001 because both its
    // prices are 0, while 2020002 costs 100 gold and has no key.
    const std::vector<Prop*>& tops = wardrobe->getProps(SORT::TOP);
    EXPECT_THAT(idsOf(tops), ElementsAre(2020000, 2020001, 2020002));
    std::vector<bool> owned;
    for (const Prop* item : tops) owned.push_back(item->getIsOwned());
    EXPECT_THAT(owned, ElementsAre(true, true, false));
    EXPECT_EQ(tops.back()->getGold(), 100) << "of two rows with one id, the first counts";
    EXPECT_TRUE(wardrobe->getPropConfig(2010000)->getIsOwned());

    tops.back()->setOwned();
    EXPECT_EQ(setting("KEY_PORP_2020002"), "true");
    // Loading again has to find the purchase in the key that setOwned wrote.
    wardrobe->loadProps();
    EXPECT_TRUE(wardrobe->getPropConfig(2020002)->getIsOwned());
    EXPECT_EQ(setting("KEY_PORP_2020001"), "none");

    // Every list is the same one, so a caller that keeps one copies it.
    const std::vector<Prop*>& shoes = wardrobe->getProps(SORT::SHOES);
    EXPECT_EQ(&shoes, &tops);
    EXPECT_TRUE(shoes.empty());
    EXPECT_THAT(idsOf(wardrobe->getAllProps()), ElementsAre(2010000, 2020000, 2020001, 2020002));

    const LogCapture log;
    EXPECT_FALSE(wardrobe->getPropConfig(7));
    EXPECT_EQ(log.count("cannot find prop config with id = 7"), 1);
    EXPECT_FALSE(PropManager::getPropNameBySort(static_cast<SORT>(208)));
}

TEST(Wardrobe, ADressAndATopOrBottomTakeEachOtherOffButKeepTheirLastItems) {
    // The key says that 206 is worn, but no item is stored for it, hence SOCKS with 0 in the maps
    // below.
    Settings::getInstance()->setBool("diy_key_using__206", true);
    RoleClothingManager* outfit = RoleClothingManager::getInstance();
    EXPECT_EQ(outfit->getClothingData(), (std::map<SORT, int>{{SORT::SOCKS, 0}}));

    outfit->holdClothing(SORT::TOP, 2020003);
    outfit->holdClothing(SORT::BOTTOM, 2030001);
    outfit->holdClothing(SORT::DRESS, 2040002);
    EXPECT_EQ(outfit->getClothingData(), (std::map<SORT, int>{{SORT::DRESS, 2040002}, {SORT::SOCKS, 0}}));
    // The top takes off the dress, but the bottom that the dress took off does not come back.
    outfit->holdClothing(SORT::TOP, 2020001);
    EXPECT_EQ(outfit->getClothingData(), (std::map<SORT, int>{{SORT::TOP, 2020001}, {SORT::SOCKS, 0}}));

    // Taking something off clears its using flag and leaves its id, so the last dress can still be
    // found while the worn one reads 0.
    const std::pair<const char*, const char*> saved[] = {
        {"diy_key_using__202", "true"}, {"diy_key__202", "2020001"},     {"diy_key_using__203", "false"},
        {"diy_key__203", "2030001"},    {"diy_key_using__204", "false"}, {"diy_key__204", "2040002"},
    };
    for (const auto& [key, value] : saved) EXPECT_EQ(setting(key), value) << key;
    EXPECT_EQ(outfit->getLastWearedPropBySort(SORT::DRESS), 2040002);
    EXPECT_EQ(outfit->getClothingPropId(SORT::DRESS), 0);
}

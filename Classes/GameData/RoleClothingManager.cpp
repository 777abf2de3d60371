/*
 * Keeps the worn items in a map and mirrors each change to storage. A sort has two saved entries:
 * the id last worn, and a flag telling whether it is on now. Taking an item off clears only the
 * flag, so the id can still be looked up. The constructor rebuilds the map from the flagged sorts.
 */
#include "Classes/GameData/RoleClothingManager.h"

#include <fmt/core.h>

#include "Engine/storage/Settings.h"

using namespace engine;

namespace {

// The prefixes end in an underscore already, so TOP is saved under diy_key__202. Another pattern
// would lose touch with saved outfits.
std::string keyOf(const char* prefix, SORT sort) { return fmt::format("{}_{}", prefix, static_cast<int>(sort)); }

}  // namespace

RoleClothingManager::RoleClothingManager() {
    for (const SORT sort : kAllSorts)
        if (Settings::getInstance()->getBool(keyOf(DIY_USING_KEY, sort)))
            clothingData[sort] = getLastWearedPropBySort(sort);
}

void RoleClothingManager::holdClothing(SORT sort, int id) {
    clothingData[sort] = id;
    if (sort == SORT::TOP || sort == SORT::BOTTOM) {
        eraseClothing(SORT::DRESS);
    } else if (sort == SORT::DRESS) {
        eraseClothing(SORT::TOP);
        eraseClothing(SORT::BOTTOM);
    }
    // Comes after the map is filled, since saving is refused while it is empty.
    saveDIYLocalization(sort, id);
}

void RoleClothingManager::eraseClothing(SORT sort) {
    clothingData.erase(sort);
    Settings::getInstance()->setBool(keyOf(DIY_USING_KEY, sort), false);
}

bool RoleClothingManager::saveDIYLocalization(SORT sort, int id) {
    if (clothingData.empty()) return false;
    Settings::getInstance()->setInt(keyOf(DIY_SAVED_KEY, sort), id);
    Settings::getInstance()->setBool(keyOf(DIY_USING_KEY, sort), true);
    return true;
}

int RoleClothingManager::getClothingPropId(SORT sort) const {
    const auto worn = clothingData.find(sort);
    return worn == clothingData.end() ? 0 : worn->second;
}

int RoleClothingManager::getLastWearedPropBySort(SORT sort) const {
    return Settings::getInstance()->getInt(keyOf(DIY_SAVED_KEY, sort));
}

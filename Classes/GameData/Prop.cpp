/*
 * Builds a clothing item from its table row and joins it with the saved record of whether the
 * player owns it.
 */
#include "Classes/GameData/Prop.h"

#include <fmt/core.h>

#include "Engine/storage/Settings.h"

using namespace engine;

void Prop::initFromParser(kivraFramework::CSVParse* table, int row) {
    id = table->getInt(row, "id");
    // The cast is unchecked; indexOfSort() gives -1 for a number outside the enum.
    sort = static_cast<SORT>(table->getInt(row, "sort"));
    approachWay = table->getInt(row, "approach_way");
    unlockCondition = table->getInt(row, "unlock_condition");
    hearts = table->getInt(row, "hearts");
    gold = table->getInt(row, "gold");
    diamond = table->getInt(row, "diamond");
    // The icon path and ownedKey() both use the id, so it must be read first.
    icon = fmt::format("content/props/icon/{}.png", id);
    owned = (gold == 0 && diamond == 0) || Settings::getInstance()->getBool(ownedKey());
}

void Prop::setOwned() {
    // Storage keeps the purchase for the next load, while the member answers getIsOwned() now.
    Settings::getInstance()->setBool(ownedKey(), true);
    owned = true;
}

std::string Prop::ownedKey() const { return fmt::format("KEY_PORP_{}", id); }

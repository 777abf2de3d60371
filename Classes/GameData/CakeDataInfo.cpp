/*
 * Reads one cake from a row of the cake table and answers whether it is unlocked and whether it is
 * researched. These are two separate states: unlocking goes through the unlock flag helpers,
 * research through a boolean in Settings. Neither is held in the record, and both are looked up by
 * `cakeID`, so a record must have its id before it is asked.
 */
#include "Classes/GameData/CakeDataInfo.h"

#include <fmt/core.h>

#include "Classes/GameData/UnlockFlag.h"
#include "Engine/storage/Settings.h"

using namespace engine;
using kivraFramework::CSVParse;

namespace {
// Part of the player's save: with another prefix, cakes researched earlier would count as not
// researched.
std::string researchKey(int cakeId) { return "KEY_RESEARCH_PREFIX_" + std::to_string(cakeId); }
}  // namespace

std::string CakeDataInfo::lobbyIcon(int cakeId) { return fmt::format("ui_public/lobby/icon/{}.png", cakeId); }

std::string CakeDataInfo::bakedPicture(int cakeId) {
    return fmt::format("ui_public/makecake/selecte/baked/{}.png", cakeId);
}

void CakeDataInfo::initFromParser(CSVParse* parser, int row) {
    cakeID = parser->getInt(row, "id");
    name = LocalizedText(parser->getInt(row, "name"));
    stepClass = parser->getList(row, "stepClass");
    materials = parser->getInts(row, "materials");
    shapeCount = parser->getInt(row, "shapeCount");
    colourationCount = parser->getInt(row, "colourationCount");
    numberOfPieces = parser->getInt(row, "numberOfPieces");
    mouldType = MouldType{parser->getInt(row, "mouldType")};
    dumpMoveOffset = parser->getPoint(row, "dumpMoveOffset");
    // Emptied first, because the loop appends: filling the same record twice would otherwise
    // double the points.
    positionsInOven.clear();
    for (const std::string& point : parser->getList(row, "positionsInOven", "."))
        positionsInOven.push_back(CSVParse::pointFromString(point));
    zorders = parser->getInts(row, "zorders");
    unlockDay = parser->getInt(row, "unlockDay");
    costCoin = parser->getInt(row, "costCoin");
    embryo_price = parser->getInt(row, "embryo_price");
    // Needs `cakeID` from above. A later set_cakeID leaves this path as it was.
    cakeIcon = fmt::format("ui_public/makecake/selecte/procedure/icon_cake/{}.png", cakeID);
}

// A price of 0 or less means unlocked, with no flag stored.
bool CakeDataInfo::isUnlock() { return costCoin < 1 || hasUnlockFlag(cakeID); }

void CakeDataInfo::unlock() { setUnlockFlag(cakeID); }

bool CakeDataInfo::isResearched() const {
    return unlockDay == 0 || Settings::getInstance()->getBool(researchKey(cakeID));
}

void CakeDataInfo::research() {
    // Writes nothing for a cake with unlock day 0 or one that is researched already.
    if (!isResearched()) Settings::getInstance()->setBool(researchKey(cakeID), true);
}

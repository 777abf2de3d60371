/*
 * Reads an oven's row and decides whether it may be used: a cost below 1 makes it free, otherwise
 * its saved flag decides.
 */
#include "Classes/GameData/OvenDataInfo.h"

#include "Classes/GameData/UnlockFlag.h"

void OvenDataInfo::initFromParser(kivraFramework::CSVParse* parser, int row) {
    id = parser->getInt(row, "id");
    finishTime = parser->getInt(row, "finishTime");
    failedTime = parser->getInt(row, "failedTime");
    allTime = parser->getInt(row, "allTime");
    costCoin = parser->getInt(row, "costCoin");
}

bool OvenDataInfo::isUnlock() { return costCoin < 1 || hasUnlockFlag(id); }

// Takes no coins; it only saves the flag that isUnlock() reads.
void OvenDataInfo::unlock() { setUnlockFlag(id); }

/*
 * Reads one row of cake prices and looks up the bonus for extras.
 */
#include "Classes/Revode/AppraiseConfig.h"

#include <algorithm>

void AppraiseConfig::initFromParser(kivraFramework::CSVParse* parser, int row) {
    cakeId = parser->getInt(row, "id");
    failedPrice = parser->getInt(row, "failed_price");
    basePrice = parser->getInt(row, "base_price");
    bonus = {0, parser->getFloat(row, "bonus_1"), parser->getFloat(row, "bonus_2"), parser->getFloat(row, "bonus_3")};
}

float AppraiseConfig::getBonus(int extrasMet) const {
    // A count of -1 reads index 0, whose share is 0, and 5 reads index 3.
    return bonus[std::clamp(extrasMet, 0, static_cast<int>(bonus.size()) - 1)];
}

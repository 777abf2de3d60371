/*
 * Fills a decoration item from its table row, and tells from the row or a stored flag whether the
 * player may use it.
 */
#include "Classes/GameData/DecorateInfo.h"

#include <fmt/core.h>

#include "Classes/GameData/UnlockFlag.h"

void DecorateInfo::initFromParser(kivraFramework::CSVParse* parser, int row) {
    id = parser->getInt(row, "id");
    cake_id = parser->getInt(row, "cake_id");
    approach_way = parser->getInt(row, "approach_way");
    gold = parser->getInt(row, "gold");
    diamond = parser->getInt(row, "diamond");
    sort_name = parser->getDatas(row, "sort_name");
    sort_description = LocalizedText(parser->getInt(row, "sort_description"));
    // Comes last because it needs three fields read above: cake 2, sort_name "cream" and id 301
    // give content/decorate/2/cream/icon/301.png.
    decorateIcon = fmt::format("content/decorate/{}/{}/icon/{}.png", cake_id, sort_name, id);
}

bool DecorateInfo::isUnlock() {
    constexpr int kAvailableFromStart = 1;
    // Any approach_way other than 1 leaves the answer to the flag.
    return approach_way == kAvailableFromStart || hasUnlockFlag(id);
}

void DecorateInfo::unlock() { setUnlockFlag(id); }

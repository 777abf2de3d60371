/*
 * Reads one variant from its table row and keeps its ownership in the settings, under a key made
 * from its id.
 */
#include "Classes/Revode/Furnishing/EMConfig.h"

#include "Classes/KivraFramework/CSVParse.h"
#include "Engine/storage/Settings.h"

using namespace engine;

void EMConfig::initFromParser(kivraFramework::CSVParse* parser, int row) {
    id = parser->getInt(row, "id");
    sort = parser->getInt(row, "sort");
    approach = parser->getInt(row, "approach_way");
    limit = parser->getInt(row, "unlock_condition");
    hearts = parser->getInt(row, "love_value");
    gold = parser->getInt(row, "gold");
    diamond = parser->getInt(row, "diamond");
    csbPath = parser->getDatas(row, "path");
    iconPath = "ui_public/decorate/emicon/" + std::to_string(id) + ".png";
    // The id must have been read by now, as the key contains it: id 12 gives "key_owned_12". A
    // price in either currency makes the saved flag decide.
    owned = (gold == 0 && diamond == 0) || Settings::getInstance()->getBool(ownedKey());
}

void EMConfig::setOwned() {
    // The copy in memory changes too, since getOwned() does not look at the settings.
    owned = true;
    Settings::getInstance()->setBool(ownedKey(), true);
}

std::string EMConfig::ownedKey() const { return "key_owned_" + std::to_string(id); }

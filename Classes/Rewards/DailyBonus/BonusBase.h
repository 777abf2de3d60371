#pragma once

#include "Classes/KivraFramework/ConfigBase.h"

// One day of the table of daily bonuses.
class BonusBase : public ConfigBase {
public:
    // A row of any other type pays nothing.
    enum Type { kCoins = 1, kDiamonds = 2, kDecorations = 3, kBakedCakes = 4 };

    void initFromParser(kivraFramework::CSVParse* parser, int row) override {
        day = parser->getInt(row, "day");
        bonus_type = parser->getInt(row, "bonus_type");
        bonus_id = parser->getInt(row, "bonus_id");
        bonus_qty = parser->getInt(row, "bonus_qty");
    }

    int getBonusType() const { return bonus_type; }
    virtual int getBonusId() { return bonus_id; }
    virtual int getBonusQTY() { return bonus_qty; }

private:
    // Only a label: rows count by their position.
    int day = 0;
    int bonus_type = 0;
    int bonus_id = 0;
    int bonus_qty = 0;
};

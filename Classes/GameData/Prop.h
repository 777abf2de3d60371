#pragma once

#include <string>

#include "Classes/GameData/SORT.h"
#include "Classes/KivraFramework/ConfigBase.h"

// One item of clothing.
class Prop : public ConfigBase {
public:
    // How an item is obtained. With any other number it cannot be bought either.
    enum ApproachWay { kForCoins = 1, kForDiamonds = 2, kAsGift = 3 };

    void initFromParser(kivraFramework::CSVParse* table, int row) override;

    int getId() const { return id; }
    SORT getSort() const { return sort; }
    int getApproachWay() const { return approachWay; }
    int getGold() const { return gold; }
    int getDiamond() const { return diamond; }
    const std::string& getIcon() const { return icon; }

    // An item without a price is owned from the start.
    bool getIsOwned() const { return owned; }
    void setOwned();

private:
    std::string ownedKey() const;

    int id = 0;
    SORT sort{};
    int approachWay = 0;
    int unlockCondition = 0;
    int hearts = 0;
    int gold = 0;
    int diamond = 0;
    std::string icon;
    bool owned = false;
};

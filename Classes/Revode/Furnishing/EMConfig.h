#pragma once

#include <string>

#include "Classes/KivraFramework/ConfigBase.h"

// The kinds of shop element. The cake shelf is of none.
enum class EMRevodeID { DESC = 1, TEACAKE, TABLES, CLAW_MC, CHECKSTAND, STUFFS, FLOOR, WALL };

// One variant of a shop element, and whether the player owns it.
class EMConfig : public ConfigBase {
public:
    // The values of getApproach().
    static constexpr int kForCoins = 1;
    static constexpr int kForDiamonds = 2;

    void initFromParser(kivraFramework::CSVParse* parser, int row) override;

    int getId() const { return id; }
    int getSort() const { return sort; }
    EMRevodeID getKind() const { return static_cast<EMRevodeID>(sort); }
    int getApproach() const { return approach; }
    // The star level from which it can be bought or chosen.
    int getLimit() const { return limit; }
    // What buying it earns.
    int getHearts() const { return hearts; }
    int getGold() const { return gold; }
    int getDiamond() const { return diamond; }
    const std::string& getCSBPath() const { return csbPath; }
    const std::string& getIconPath() const { return iconPath; }

    // A variant with no price is owned from the start.
    bool getOwned() const { return owned; }
    void setOwned();

private:
    std::string ownedKey() const;

    int id = 0;
    int sort = 0;
    int approach = 0;
    int limit = 0;
    int hearts = 0;
    int gold = 0;
    int diamond = 0;
    std::string csbPath;
    std::string iconPath;
    bool owned = false;
};

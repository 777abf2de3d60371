#pragma once

#include "Classes/Rewards/DailyBonus/BonusBase.h"

// A bonus whose goods are drawn from what the player can use by now.
class BonusConfig : public BonusBase {
public:
    // For decorations and baked cakes, each call draws anew.
    int getBonusId() override;

    // Each gives 0 when there is nothing to draw from.
    static int randomUnlockedCakeId();
    static int randomDecoId();
};

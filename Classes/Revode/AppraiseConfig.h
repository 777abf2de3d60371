#pragma once

#include <array>

#include "Classes/KivraFramework/ConfigBase.h"

// What customers pay for one kind of cake.
class AppraiseConfig : public ConfigBase {
public:
    void initFromParser(kivraFramework::CSVParse* parser, int row) override;

    int getCakeId() const { return cakeId; }
    // For being served some other cake.
    int getFailedPrice() const { return failedPrice; }
    int getBasePrice() const { return basePrice; }
    // The share added for that many extras met. More than three count as three.
    float getBonus(int extrasMet) const;

private:
    int cakeId = 0;
    int failedPrice = 0;
    int basePrice = 0;
    std::array<float, 4> bonus{};
};

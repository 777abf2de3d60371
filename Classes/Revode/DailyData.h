#pragma once

#include <vector>

#include "Classes/KivraFramework/ConfigBase.h"

// A day: its orders, and what the settlement pays for it.
class DailyData : public ConfigBase {
public:
    static constexpr int kRandomTask = 0;

    void initFromParser(kivraFramework::CSVParse* parser, int row) override;

    int getDayId() const { return dayId; }
    const std::vector<int>& getTaskID() const { return taskIds; }
    int getRewardDiamond() const { return rewardDiamond; }
    // A cake, and a number of bake tickets.
    int getRewardExtra1() const { return reward1.id; }
    int getRewardNum1() const { return reward1.amount; }
    // A category of decorations, and a number of one of its items.
    int getRewardExtra2() const { return reward2.id; }
    int getRewardNum2() const { return reward2.amount; }

private:
    struct Reward {
        int id = 0;
        int amount = 0;
    };

    int dayId = 0;
    std::vector<int> taskIds;
    int rewardDiamond = 0;
    Reward reward1;
    Reward reward2;
};

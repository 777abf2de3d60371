/*
 * Reads one row of the day table into the day's order ids and rewards.
 */
#include "Classes/Revode/DailyData.h"

void DailyData::initFromParser(kivraFramework::CSVParse* parser, int row) {
    dayId = parser->getInt(row, "day");
    // Reading a row again must not add to the old ids.
    taskIds.clear();
    for (int task = 1; task <= parser->getInt(row, "task_count"); ++task)
        taskIds.push_back(parser->getInt(row, "task_" + std::to_string(task)));
    rewardDiamond = parser->getInt(row, "reward_diamond");

    const auto readReward = [&](const char* column) {
        const std::vector<int> pieces = parser->getInts(row, column);
        // A cell with fewer than two numbers means no reward: id and amount are both 0.
        return pieces.size() < 2 ? Reward{} : Reward{pieces[0], pieces[1]};
    };
    reward1 = readReward("reward_extra1");
    reward2 = readReward("reward_extra2");
}

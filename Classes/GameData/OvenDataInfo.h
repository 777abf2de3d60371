#pragma once

#include "Classes/KivraFramework/ConfigBase.h"

// An oven. Its times are seconds of baking: until the cake is done, until it burns, and the whole span of the timer.
class OvenDataInfo : public ConfigBase {
public:
    void initFromParser(kivraFramework::CSVParse* parser, int row) override;

    bool isUnlock() override;
    void unlock() override;

    int get_id() const { return id; }
    void set_id(int value) { id = value; }
    int get_finishTime() const { return finishTime; }
    void set_finishTime(int value) { finishTime = value; }
    int get_failedTime() const { return failedTime; }
    void set_failedTime(int value) { failedTime = value; }
    int get_allTime() const { return allTime; }
    void set_allTime(int value) { allTime = value; }
    int get_costCoin() const { return costCoin; }
    void set_costCoin(int value) { costCoin = value; }

private:
    int id = 0;
    int finishTime = 0;
    int failedTime = 0;
    int allTime = 0;
    int costCoin = 0;
};

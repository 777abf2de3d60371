#pragma once

#include <string>

#include "Classes/KivraFramework/StudioLayer.h"

class DailyData;

// The night between two days. It sums up the one that ends, pays its rewards once, and begins the next.
class DayNightSwitchLayer : public StudioLayer {
public:
    static DayNightSwitchLayer* showSettlement(engine::Node* parent);
    bool initSettlement();

    // What happens at sunrise. The shop catches up on it if the game was left between the rewards and the sunrise.
    static void beginNextDay();

private:
    void showFigures();
    void showRewards();
    void write(const std::string& name, const std::string& text, const std::string& parentName = {});

    void onButtonTapped(engine::Node* button) override;
    void collect();
    void onVideoAdsRewarded(bool skipped);
    void payAndLeave(const std::string& firstRewardIcon, int times);
    void dayChangeFinished();

    const DailyData* day = nullptr;
    // The decoration that the day pays; 0 if its category has none.
    int rewardItemId = 0;
};

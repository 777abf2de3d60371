#pragma once

#include <vector>

#include "Classes/KivraFramework/ConfigTable.h"
#include "Classes/KivraFramework/SingleTon.h"
#include "Classes/Revode/AppraiseConfig.h"

namespace engine {
class Texture2D;
}

struct AppraiseResult {
    // 1 where a need was met: first the kind of cake, then each extra.
    std::vector<int> needs;
    int achievedNeeds = 0;
    // From 1 to 3.
    int satisfaction = 0;
};

// Grades and prices the served cakes, and keeps the day's totals for the settlement.
class AppraiseController : public SingleTon<AppraiseController> {
public:
    // A customer who asks for this many extras is a VIP.
    static constexpr std::size_t kVipExtras = 3;

    bool appraise(std::vector<int> needsMet, engine::RefPtr<engine::Texture2D> picture);

    // The latest appraisal: null, and zeros, when the day has had none.
    const AppraiseResult* getTaskResult() const;
    int getAchivedNeeds() const;
    int getSatisfacion() const;
    engine::Texture2D* getCakeTexture() const { return cakeTexture; }
    // What the latest customer pays for an order of that cake. Ask once: it adds to the day's income.
    int getFinalPrice(int cakeId);

    int getVIPCount() const { return today.vipCount; }
    int getNormalCount() const { return static_cast<int>(today.results.size()) - today.vipCount; }
    int getIncomeOfDay() const { return today.income; }
    int getGainedHearts() const { return today.hearts; }
    // From 0 to 1.
    float getSatisPercent() const;
    void releaseAppraiseDataOfToday() { today = {}; }

private:
    friend class SingleTon<AppraiseController>;
    AppraiseController() { loadConfig(); }

    void loadConfig();

    struct Day {
        std::vector<AppraiseResult> results;
        int vipCount = 0;
        int income = 0;
        int hearts = 0;
        int satisfactionSum = 0;
    };

    ConfigTable<AppraiseConfig> appraiseConfigs;
    Day today;
    engine::RefPtr<engine::Texture2D> cakeTexture;
};

#pragma once

#include <cstdint>
#include <vector>

#include "Classes/KivraFramework/SingleTon.h"
#include "Classes/Rewards/DailyBonus/BonusConfig.h"

// Walks the table of daily bonuses round and round, one row a claim and one claim a day. A missed day skips nothing.
class DailyBonusManager : public SingleTon<DailyBonusManager> {
public:
    void loadBonusCofig();

    int getMaxDay() const { return static_cast<int>(rows.size()); }
    // Days since 1970, counted down below it: the day before is -1. They change at midnight UTC.
    static std::int64_t todayAwayFrom();
    static bool isBonusTime();

    // The row that is due or, once it is claimed, that was claimed today.
    int getTodayIndex() const;
    // Null for a position outside the table.
    BonusBase* getBonusCfgByDay(int index) const;
    BonusBase* getTodayBonusCfg() const { return getBonusCfgByDay(getTodayIndex()); }

    // Claims today's row and pays it if it is money; goods are for the caller to draw and pay. False, with nothing
    // changed, if no bonus is due.
    bool rewardTodayBonus();

private:
    friend class SingleTon<DailyBonusManager>;
    DailyBonusManager() { loadBonusCofig(); }

    std::vector<engine::RefPtr<BonusConfig>> rows;
    std::int64_t claimCount = 0;
};

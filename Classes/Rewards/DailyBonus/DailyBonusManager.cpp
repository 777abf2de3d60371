/*
 * Keeps the player's place in the bonus table with two saved values, the number of claims and the
 * day of the last one. Whether a bonus is due depends on the saved day alone, and which row it is
 * on the count as well, so a claim must write both.
 */
#include "Classes/Rewards/DailyBonus/DailyBonusManager.h"

#include <algorithm>

#include "Classes/GameData/CurrencyManager.h"
#include "Classes/KivraFramework/ConfigTable.h"
#include "Classes/KivraFramework/Util/Saturate.h"
#include "Engine/core/Clock.h"
#include "Engine/storage/Settings.h"

using namespace engine;

namespace {

constexpr const char* kClaimCountKey = "key_bonus_times";
constexpr const char* kLastClaimDayKey = "key_last_bonus_day";
constexpr std::int64_t kMillisPerDay = std::int64_t{24} * 60 * 60 * 1000;

}  // namespace

void DailyBonusManager::loadBonusCofig() {
    rows = loadRecords<BonusConfig>("config/daily_bonus.csv");
    claimCount = std::max<std::int64_t>(Settings::getInstance()->getInt64(kClaimCountKey), 0);
}

std::int64_t DailyBonusManager::todayAwayFrom() {
    const std::int64_t millis = Clock::nowMillis();
    // Division rounds toward zero, so times before 1970 need one less: -1 ms gives 0 with
    // remainder -1, hence day -1.
    return millis / kMillisPerDay - (millis % kMillisPerDay < 0 ? 1 : 0);
}

// Only a missing day means that nothing was ever claimed: day 0 is 1 January 1970, where a clock without a battery
// starts.
bool DailyBonusManager::isBonusTime() {
    Settings* settings = Settings::getInstance();
    return !settings->find(kLastClaimDayKey) || settings->getInt64(kLastClaimDayKey) != todayAwayFrom();
}

int DailyBonusManager::getTodayIndex() const {
    if (rows.empty()) return 0;
    // With 7 rows and 7 claims the due row is 7 % 7 = 0; once claimed, the count is 8 and (8 - 1)
    // % 7 still gives 0.
    return static_cast<int>((isBonusTime() ? claimCount : claimCount - 1) % getMaxDay());
}

BonusBase* DailyBonusManager::getBonusCfgByDay(int index) const {
    return index >= 0 && index < getMaxDay() ? rows[index].get() : nullptr;
}

bool DailyBonusManager::rewardTodayBonus() {
    BonusBase* bonus = getTodayBonusCfg();
    if (!bonus || !isBonusTime()) return false;

    CurrencyManager* wallet = CurrencyManager::getInstance();
    if (bonus->getBonusType() == BonusBase::kCoins) wallet->updateGold(bonus->getBonusQTY(), true);
    if (bonus->getBonusType() == BonusBase::kDiamonds) wallet->updateDiamond(bonus->getBonusQTY(), true);
    // The row was fetched above because raising the count moves getTodayIndex on until the new day
    // is saved.
    claimCount = saturatingAdd<std::int64_t>(claimCount, 1);
    Settings::getInstance()->setInt64(kClaimCountKey, claimCount);
    Settings::getInstance()->setInt64(kLastClaimDayKey, todayAwayFrom());
    return true;
}

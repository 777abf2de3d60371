/*
 * Grades each served cake, prices it and adds it to the day's totals. appraise() must come first:
 * it appends the result that getFinalPrice() and the getters then read as the latest.
 */
#include "Classes/Revode/AppraiseController.h"

#include <algorithm>

#include "Classes/GameData/LevelManager.h"
#include "Engine/core/Log.h"

using namespace engine;

namespace {

constexpr int kDelighted = 3;

int satisfactionFor(int met, int needs) {
    // An empty list gets the top grade, which also avoids a division by zero.
    if (needs == 0) return kDelighted;
    const double share = static_cast<float>(met) / static_cast<float>(needs);
    // Of four needs, all met gives 3, two (0.5) give 2, and one (0.25) gives 1.
    return share > 0.9 ? kDelighted : share > 0.3 ? 2 : 1;
}

}  // namespace

void AppraiseController::loadConfig() { appraiseConfigs = {"config/cake_pricing.csv", &AppraiseConfig::getCakeId}; }

bool AppraiseController::appraise(std::vector<int> needsMet, RefPtr<Texture2D> picture) {
    cakeTexture = std::move(picture);
    const int needs = static_cast<int>(needsMet.size());
    const int met = needs - static_cast<int>(std::ranges::count(needsMet, 0));
    const int satisfaction = satisfactionFor(met, needs);

    // The list also holds the kind of cake, so three extras make four entries. Extras count here
    // whether they were met or not.
    if (needsMet.size() >= 1 + kVipExtras) ++today.vipCount;
    today.hearts += met;
    today.satisfactionSum += satisfaction;
    // The list is moved away here, so everything counted from it has to be counted earlier.
    today.results.push_back({std::move(needsMet), met, satisfaction});
    return true;
}

const AppraiseResult* AppraiseController::getTaskResult() const {
    return today.results.empty() ? nullptr : &today.results.back();
}

int AppraiseController::getAchivedNeeds() const { return getTaskResult() ? getTaskResult()->achievedNeeds : 0; }

int AppraiseController::getSatisfacion() const { return getTaskResult() ? getTaskResult()->satisfaction : 0; }

int AppraiseController::getFinalPrice(int cakeId) {
    const AppraiseResult* result = getTaskResult();
    const AppraiseConfig* prices = appraiseConfigs.find(cakeId);
    if (!result) {
        logError("AppraiseController  _listResultRecord is empty!");
        return 0;
    }
    if (!prices) {
        logError("AppraiseController  map find faild!");
        return 0;
    }
    // The first need is the kind of cake. If it was not met, the extras do not matter.
    if (result->needs.empty() || result->needs.front() == 0) return prices->getFailedPrice();

    // One is taken off for the cake itself, which leaves the extras. A base price of 100, a share
    // of 0.5 and a level bonus of 0.25 make 187.5, which is cut to 187.
    const float withExtras =
        static_cast<float>(prices->getBasePrice()) * (1 + prices->getBonus(result->achievedNeeds - 1));
    const int price = static_cast<int>((1 + LevelManager::getInstance()->getCurrentBonus()) * withExtras);
    today.income += price;
    return price;
}

float AppraiseController::getSatisPercent() const {
    if (today.results.empty()) return 0;
    // Grades of 3 and 1 give 4 out of 6, about 0.67.
    return static_cast<float>(today.satisfactionSum) / static_cast<float>(today.results.size() * kDelighted);
}

/*
 * Finds cakes in the table, keeps the stock of baked cakes in Settings and hands served cakes to
 * the shop's listener. The stock has no copy in memory: a change reads the saved count, adds to it
 * and writes it back.
 */
#include "Classes/GameData/CakeDataManager.h"

#include <algorithm>

#include "Classes/GameData/DayCount.h"
#include "Classes/KivraFramework/Util/Saturate.h"
#include "Engine/core/Log.h"
#include "Engine/storage/Settings.h"

using namespace engine;

namespace {
std::string stockKey(int cakeId) { return "kCakeEmbryoNumPrefix_" + std::to_string(cakeId); }
}  // namespace

std::string CakeDataManager::getCakeIcon(int cakeId) const {
    const CakeDataInfo* cake = cakes.find(cakeId);
    return cake ? cake->get_cakeIcon() : "";
}

int CakeDataManager::getCakeEmbryoNum(int cakeId) const { return Settings::getInstance()->getInt(stockKey(cakeId)); }

void CakeDataManager::changeCakeEmbryoNum(int cakeId, int delta) {
    // A stock of 2 with a delta of -5 is saved as 0, not -3.
    Settings::getInstance()->setInt(stockKey(cakeId), std::max(0, saturatingAdd(getCakeEmbryoNum(cakeId), delta)));
}

CakeDataInfo* CakeDataManager::getResearchAvailableCakeInfo() const {
    const int day = DayCount::getInstance()->get();
    // The list is in id order, so among several cakes that are due the lowest id wins, not the
    // earliest day.
    for (CakeDataInfo* cake : cakes.all())
        if (cake->get_unlockDay() <= day && !cake->isResearched()) return cake;
    return nullptr;
}

void CakeDataManager::researchCake(int cakeId) {
    if (CakeDataInfo* cake = cakes.find(cakeId)) cake->research();
}

void CakeDataManager::serveCake(std::unique_ptr<TaskResult> served) {
    // `served` owns the result, so without a listener it is destroyed on return.
    if (!cakeServedCallBack) return logError("a cake was served before the shop opened");
    fire(cakeServedCallBack, std::move(served));
}

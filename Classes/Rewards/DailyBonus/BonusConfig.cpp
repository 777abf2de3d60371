#include "Classes/Rewards/DailyBonus/BonusConfig.h"

#include "Classes/GameData/CakeDataManager.h"
#include "Classes/GameData/DecorateDataManager.h"
#include "Engine/core/Random.h"

namespace {

template <class Record>
Record* anyOf(const std::vector<Record*>& records) {
    return records.empty() ? nullptr : records[engine::Random::between(0, static_cast<int>(records.size()) - 1)];
}

}  // namespace

int BonusConfig::getBonusId() {
    if (getBonusType() == kDecorations) return randomDecoId();
    if (getBonusType() == kBakedCakes) return randomUnlockedCakeId();
    return BonusBase::getBonusId();
}

int BonusConfig::randomUnlockedCakeId() {
    const CakeDataInfo* cake = anyOf(CakeDataManager::getInstance()->getResearchedCakes());
    return cake ? cake->get_cakeID() : 0;
}

int BonusConfig::randomDecoId() {
    const DecorateInfo* item =
        anyOf(DecorateDataManager::getInstance()->getAllDecorateByCakeId(randomUnlockedCakeId()));
    return item ? item->get_id() : 0;
}

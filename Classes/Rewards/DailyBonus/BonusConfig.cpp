/*
 * Settles which item a bonus gives: the type read from the row decides between a random
 * decoration, a random researched cake and the row's own id.
 */
#include "Classes/Rewards/DailyBonus/BonusConfig.h"

#include "Classes/GameData/CakeDataManager.h"
#include "Classes/GameData/DecorateDataManager.h"
#include "Engine/core/Random.h"

using namespace engine;

int BonusConfig::getBonusId() {
    if (getBonusType() == kDecorations) return randomDecoId();
    if (getBonusType() == kBakedCakes) return randomUnlockedCakeId();
    return BonusBase::getBonusId();
}

int BonusConfig::randomUnlockedCakeId() {
    const CakeDataInfo* cake = Random::oneOf(CakeDataManager::getInstance()->getResearchedCakes());
    return cake ? cake->get_cakeID() : 0;
}

int BonusConfig::randomDecoId() {
    // Two draws in a row: first a researched cake, then one of the decorations listed for it.
    const DecorateInfo* item =
        Random::oneOf(DecorateDataManager::getInstance()->getAllDecorateByCakeId(randomUnlockedCakeId()));
    return item ? item->get_id() : 0;
}

/*
 * Counts the shop's hearts and derives the star level from a table of thresholds. Only the hearts
 * are saved; the level is worked out again at the start. addHearts saves and raises the level
 * before it notifies, so observers that ask back see the new state.
 */
#include "Classes/GameData/LevelManager.h"

#include <algorithm>

#include "Classes/KivraFramework/Util/Saturate.h"
#include "Engine/storage/Settings.h"

using namespace engine;

namespace {

// The entry at index 0 is level 1. The hearts must rise from entry to entry, because
// updateStarLevel searches down from the top.
constexpr struct {
    int hearts;
    float bonus;
} kLevels[LevelManager::kTopLevel] = {{0, 0.0f},    {200, 0.1f},  {500, 0.2f}, {1000, 0.3f},
                                      {2000, 0.4f}, {3500, 0.5f}, {6000, 0.6f}};

}  // namespace

LevelManager::LevelManager() : hearts(Settings::getInstance()->getInt(KEY_LV_HEART)) {
    starLevel = updateStarLevel();
    setTag(kSubjectTag);
}

float LevelManager::getCurrentBonus() const { return kLevels[starLevel - 1].bonus; }

bool LevelManager::addHearts(int amount) {
    if (amount == 0) return false;
    hearts = saturatingAdd(hearts, amount);
    save2Local();

    LevelChangeData change{.heartsAdded = amount};
    // Only a rise is taken over: 510 hearts less 20 would give level 2, but the level stays 3.
    // Several levels gained at once are reported as the last one.
    if (const int level = updateStarLevel(); level > starLevel) change.newStarLevel = starLevel = level;
    // `change` lives on the stack, so observers must not keep the pointer.
    notify(&change);
    return true;
}

int LevelManager::updateStarLevel() const {
    // 600 hearts step down from 7 to 3, which begins at 500. Level 1 is the floor, even for hearts
    // below 0.
    int level = kTopLevel;
    while (level > 1 && hearts < getHeartsByStars(level)) --level;
    return level;
}

void LevelManager::save2Local() const { Settings::getInstance()->setInt(KEY_LV_HEART, hearts); }

// Level 8 is read as 7, which makes the span of the top level 0.
int LevelManager::getHeartsByStars(int level) { return kLevels[std::clamp(level, 1, kTopLevel) - 1].hearts; }

int LevelManager::getFixedCurrentHearts() const { return saturatingAdd(hearts, -getHeartsByStars(starLevel)); }

int LevelManager::getNextLevelNeedHearts() const {
    return getHeartsByStars(starLevel + 1) - getHeartsByStars(starLevel);
}

float LevelManager::getLevelPercent() const {
    // Also keeps the division below from dividing by that span of 0.
    if (starLevel == kTopLevel) return 100;
    // 600 hearts at level 3 are 100 of 500, so 20. Hearts below the level's start give 0.
    return std::max(0.0f, float(getFixedCurrentHearts()) / float(getNextLevelNeedHearts()) * 100);
}

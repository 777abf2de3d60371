/*
 * Builds the texts and the badge path for the shop's star level. The level is read at each call,
 * so a screen must ask again once it has risen.
 */
#include "Classes/GameData/LevelTexts.h"

#include <fmt/core.h>

#include "Classes/GameData/LevelManager.h"
#include "Classes/KivraFramework/LocalizedText.h"
#include "Classes/KivraFramework/Util/StringHelper.h"

namespace levelTexts {

namespace {

constexpr int kNextGoal = 10800001;
constexpr int kPriceBonus = 10800002;
constexpr int kStarShop = 10800003;
constexpr int kTopReached = 10800004;

int currentLevel() { return LevelManager::getInstance()->getStarLevel(); }

}  // namespace

std::string badgeImage(int level) { return fmt::format("ui_public/cakestore_details/class_{}.png", level); }

std::string title() {
    return kivraFramework::Localization::getInstance()->numberInText(currentLevel()) + localized(kStarShop);
}

std::string nextGoal() {
    // Without this the top level would announce a level 8.
    if (currentLevel() == LevelManager::kTopLevel) return localized(kTopReached);
    return StringHelper::fillBlank(localized(kNextGoal), currentLevel() + 1);
}

std::string priceBonus() {
    // The bonus is a fraction: 0.3 becomes 30, and `g` prints it without trailing zeros or float
    // noise.
    return fmt::format("{}{:g}%", localized(kPriceBonus), LevelManager::getInstance()->getCurrentBonus() * 100);
}

}  // namespace levelTexts

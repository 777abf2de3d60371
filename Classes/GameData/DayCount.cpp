/*
 * Loads the day when the object is built, raising a saved number below 1 to 1, and saves it at
 * each advance.
 */
#include "Classes/GameData/DayCount.h"

#include <algorithm>

#include "Classes/KivraFramework/Util/Saturate.h"
#include "Engine/storage/Settings.h"

using namespace engine;

namespace {
constexpr const char* THIS_DAY_KEY = "THIS_DAY_KEY";
}  // namespace

DayCount::DayCount() : day(std::max(1, Settings::getInstance()->getInt(THIS_DAY_KEY, 1))) {}

int DayCount::advance() {
    day = saturatingAdd(day, 1);
    Settings::getInstance()->setInt(THIS_DAY_KEY, day);
    return day;
}

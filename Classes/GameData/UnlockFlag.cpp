/*
 * Stores one lasting flag for each id, so that id 12 is read and written under
 * KEY_UNLOCKED_PREFIX_12.
 */
#include "Classes/GameData/UnlockFlag.h"

#include "Engine/storage/Settings.h"

namespace {
std::string unlockKey(int id) { return "KEY_UNLOCKED_PREFIX_" + std::to_string(id); }
}  // namespace

bool hasUnlockFlag(int id) { return engine::Settings::getInstance()->getBool(unlockKey(id)); }

void setUnlockFlag(int id) { engine::Settings::getInstance()->setBool(unlockKey(id), true); }

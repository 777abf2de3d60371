#pragma once

#include <filesystem>
#include <string>

#include "Engine/storage/UnfinishedWrites.h"

// Makes the folder, if need be, one that the game has started in before, and so its own, as a test that puts files of
// the game's there needs it: the game does not write into a folder that holds files of another's.
inline void makeGamesOwn(const std::string& folder) {
    std::filesystem::create_directories(folder);
    engine::UnfinishedWrites::getInstance()->open(folder);
    engine::UnfinishedWrites::getInstance()->close();
}

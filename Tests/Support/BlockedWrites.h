#pragma once

#include <filesystem>
#include <string>

#include "Engine/storage/FileUtils.h"

// Folders at every name that a file's draft may take stop each write of it, even root's.
inline void blockWrites(const std::string& path) {
    for (int number = 0; number < engine::FileUtils::kDraftNames; ++number)
        std::filesystem::create_directory(engine::FileUtils::draftPath(path, number));
}

inline void unblockWrites(const std::string& path) {
    for (int number = 0; number < engine::FileUtils::kDraftNames; ++number)
        std::filesystem::remove(engine::FileUtils::draftPath(path, number));
}

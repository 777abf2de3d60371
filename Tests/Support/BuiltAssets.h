#pragma once

#include <filesystem>

// The asset tree of the build that this test program belongs to.
inline std::filesystem::path builtAssets() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
}

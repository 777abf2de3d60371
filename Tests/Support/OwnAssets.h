#pragma once

#include "Engine/storage/FileUtils.h"
#include "Tests/Support/TempFolder.h"

// A temporary folder for a test's own small tables and layouts.
class OwnAssets : public TempFolder {
public:
    // Writes config/NAME.csv, with the line ends that the game reads.
    void table(const std::string& name, const std::string& lines) const {
        std::string bytes;
        for (const char c : lines) bytes += c == '\n' ? "\r\n" : std::string(1, c);
        write("config/" + name + ".csv", bytes);
    }

    // From now until the language changes, a running game finds these files before its own.
    void putFirst() const {
        std::vector<std::string> paths = engine::FileUtils::getInstance()->getSearchPaths();
        paths.insert(paths.begin(), path());
        engine::FileUtils::getInstance()->setSearchPaths(paths);
    }
};

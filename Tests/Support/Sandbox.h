#pragma once

#include "Engine/storage/FileUtils.h"
#include "Tests/Support/TempFolder.h"

// A temporary folder that serves as both the asset tree and the data folder, for tests with small tables of their own.
class Sandbox : public TempFolder {
public:
    Sandbox() {
        engine::FileUtils::getInstance()->setAssetRoot(path());
        engine::FileUtils::getInstance()->setWritablePath(path());
    }

    // Writes config/NAME.csv, with the line ends that the game reads.
    void table(const std::string& name, const std::string& lines) const {
        std::string bytes;
        for (const char c : lines) bytes += c == '\n' ? "\r\n" : std::string(1, c);
        write("config/" + name + ".csv", bytes);
    }
};

#pragma once

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "Engine/core/Log.h"

// Records what is logged, from any thread, while it lives. There can be one at a time.
class LogCapture {
public:
    LogCapture() {
        engine::setLogListener([this](engine::LogLevel, std::string_view, std::string_view message) {
            const std::lock_guard lock(mutex);
            captured.emplace_back(message);
        });
    }
    ~LogCapture() { engine::setLogListener({}); }

    std::vector<std::string> lines() const {
        const std::lock_guard lock(mutex);
        return captured;
    }

    // How many lines hold the text.
    int count(std::string_view text) const {
        const auto all = lines();
        return std::count_if(all.begin(), all.end(), [&](const auto& line) { return line.find(text) != line.npos; });
    }

private:
    mutable std::mutex mutex;
    std::vector<std::string> captured;
};

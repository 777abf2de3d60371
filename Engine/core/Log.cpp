/*
 * Passes log lines to the listener and standard error under one process-wide mutex, so lines from
 * several threads come out whole and neither listener nor threshold can change midway.
 */
#include "Engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <string>

#include "Engine/core/Immortal.h"

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    LogListener listener;
    LogLevel threshold = LogLevel::Info;
};

}  // namespace

void logLine(LogLevel level, std::string_view tag, std::string_view message) {
    auto& log = immortal<LogState>();
    const std::lock_guard lock(log.mutex);
    // The listener comes before the threshold test, so it also hears the Debug lines that are not
    // printed.
    if (log.listener) log.listener(level, tag, message);
    if (level < log.threshold) return;

    // The level is the index, so the letters keep the enum's order: Error is 2 and gives 'E'.
    const char letter = "DIE"[static_cast<int>(level)];
    const std::string line = fmt::format("{} {}{}{}\n", letter, tag, tag.empty() ? "" : ": ", message);
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void setLogListener(LogListener listener) {
    auto& log = immortal<LogState>();
    const std::lock_guard lock(log.mutex);
    log.listener = std::move(listener);
}

void setLogThreshold(LogLevel level) {
    auto& log = immortal<LogState>();
    const std::lock_guard lock(log.mutex);
    log.threshold = level;
}

void logAssertion(std::string_view message, const char* file, const char* function, int line) {
    logError("Assert failed: {}", message);
    logError("{} function:{} line:{}", file, function, line);
}

}  // namespace engine

// The log: one line a message on standard error, from any thread.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Error };

void logLine(LogLevel level, std::string_view tag, std::string_view message);

// Every line also goes to this listener, until it is replaced. It must not log.
using LogListener = std::function<void(LogLevel, std::string_view tag, std::string_view message)>;
void setLogListener(LogListener listener);

// Lines below this level are not printed. It starts at Info.
void setLogThreshold(LogLevel level);

// Logs a broken assumption and the place that found it. The caller goes on.
void logAssertion(std::string_view message, const char* file = __builtin_FILE(),
                  const char* function = __builtin_FUNCTION(), int line = __builtin_LINE());

template <class... Args>
void logDebug(fmt::format_string<Args...> format, Args&&... args) {
    logLine(LogLevel::Debug, {}, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
    logLine(LogLevel::Info, {}, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    logLine(LogLevel::Error, {}, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine

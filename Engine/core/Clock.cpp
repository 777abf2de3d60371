/*
 * Adds an offset in microseconds to a base, which is the system's time or, once set() has been
 * called, zero. advance() thus also shifts a clock that still follows the system.
 */
#include "Engine/core/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>

namespace engine {
namespace {

std::atomic<bool> followsSystem = true;
std::atomic<std::int64_t> offsetMicros = 0;

std::int64_t systemMicros() {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

std::int64_t Clock::nowMillis() { return ((followsSystem ? systemMicros() : 0) + offsetMicros) / 1000; }

void Clock::set(std::int64_t unixSeconds) {
    followsSystem = false;
    offsetMicros = unixSeconds * 1'000'000;
}

// Microseconds keep the fraction that a 16.7 ms frame would lose in whole milliseconds.
void Clock::advance(double seconds) { offsetMicros += std::llround(seconds * 1e6); }

}  // namespace engine

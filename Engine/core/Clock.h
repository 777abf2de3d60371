#pragma once

#include <cstdint>

namespace engine {

// The wall clock that the whole game reads. It follows the system's until someone sets it; from then on it moves only
// by advance(), which makes a replay exact.
class Clock {
public:
    // The furthest from 1970 that set() may go, either way: 2^62 microseconds, about 146,000 years, which leaves as
    // much again for advance().
    static constexpr std::int64_t kLimitSeconds = (std::int64_t{1} << 62) / 1'000'000;

    // Since 1970.
    static std::int64_t nowMillis();
    static std::int64_t nowSeconds() { return nowMillis() / 1000; }

    static void set(std::int64_t unixSeconds);
    static void advance(double seconds);
};

}  // namespace engine

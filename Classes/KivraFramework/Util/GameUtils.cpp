/*
 * Keeps the launch time in the settings and draws random numbers within a range.
 */
#include "Classes/KivraFramework/Util/GameUtils.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "Engine/core/Clock.h"
#include "Engine/core/Log.h"
#include "Engine/core/Random.h"
#include "Engine/storage/Settings.h"

using namespace engine;

namespace {
constexpr const char* kLaunchTimeKey = "key_launch_time";
constexpr const char* kEmptyRange = "最小值大于最大值错误";
}  // namespace

long long GameUtils::getLaunchTime() {
    // The settings hold the time as a double, which is exact for whole numbers up to 2^53, far
    // more than milliseconds since 1970 need.
    return std::llround(std::trunc(Settings::getInstance()->getDouble(kLaunchTimeKey)));
}

void GameUtils::setLaunchTime() {
    Settings::getInstance()->setDouble(kLaunchTimeKey, static_cast<double>(Clock::nowMillis()));
}

int GameUtils::randomI(int min, int max) {
    if (max >= min) return Random::between(min, max);
    logAssertion(kEmptyRange);
    return min;
}

float GameUtils::randomF(float min, float max, float decimals) {
    // Written as a negation so that a NaN at either end is turned away too.
    if (!(max >= min)) {
        logAssertion(kEmptyRange);
        return min;
    }
    const auto steps = static_cast<float>(std::pow(10.0, decimals));
    // For 1 to 2 with one decimal, `steps` is 10 and `width` is 20 - 10 + 10 = 20; a draw of 0 to
    // 19 then gives 1.0 to 2.9. The clamp keeps the conversion to int in range and leaves at least
    // one value to draw.
    const auto width = static_cast<int>(std::clamp<double>((max * steps - min * steps) + steps, 1, INT_MAX));
    return (static_cast<float>(Random::between(0, width - 1)) + min * steps) / steps;
}

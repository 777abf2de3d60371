/*
 * Turns the engine's clock into calendar fields and text. A count of milliseconds passes through
 * convertToDate(), which shifts it by whole hours, and the resulting kDate can be turned into a
 * day number or formatted.
 */
#include "Classes/KivraFramework/Util/TimeUtil.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "Engine/core/Clock.h"

using namespace std::chrono;

long long TimeUtil::currentTimeMillis() { return engine::Clock::nowMillis(); }

TimeUtil::kDate TimeUtil::convertToDate(long long millis, int hourOffset) {
    const sys_seconds time{seconds(millis / 1000) + hours(hourOffset)};
    // Rounds down even before 1970, which keeps the time of day from going negative. Zero
    // milliseconds at offset 8 gives 1 January 1970, 08:00:00.
    const sys_days midnight = floor<days>(time);
    const year_month_day date(midnight);
    const hh_mm_ss clock(time - midnight);
    return {.year = int(date.year()),
            .month = int(unsigned(date.month())),
            .day = int(unsigned(date.day())),
            .hour = int(clock.hours().count()),
            .minute = int(clock.minutes().count()),
            .second = int(clock.seconds().count()),
            .millis = millis};
}

TimeUtil::kDate TimeUtil::currentTimeDate() {
    constexpr int kChinaHourOffset = 8;
    return convertToDate(currentTimeMillis(), kChinaHourOffset);
}

int TimeUtil::absDay(kDate date) {
    // 1 January of year 1 gives 0, and 1 January 1970 gives 719162. The time of day plays no part.
    return int((sys_days(year(date.year) / date.month / date.day) - sys_days(year(1) / 1 / 1)).count());
}

std::string TimeUtil::convertToDateFormat(kDate date, const char* format) {
    const auto print = [&](char* out, size_t room) {
        return std::snprintf(out, room, format, date.year, date.month, date.day, date.hour, date.minute, date.second);
    };
    // The first pass only measures. A negative result, meaning a format error, counts as length 0.
    std::string text(std::max(print(nullptr, 0), 0), '\0');
    print(text.data(), text.size() + 1);
    return text;
}

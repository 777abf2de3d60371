#pragma once

#include <sstream>
#include <string>

// The wall clock, and the calendar at a fixed offset from UTC.
class TimeUtil {
public:
    struct kDate {
        int year = 0;
        int month = 0;
        int day = 0;
        int hour = 0;
        int minute = 0;
        int second = 0;
        // What the date was made from, without the offset.
        long long millis = 0;
    };

    TimeUtil() = delete;

    // Since 1970.
    static long long currentTimeMillis();
    static std::string currentTimeMillisString() { return atos(currentTimeMillis()); }

    template <class T>
    static std::string atos(T value) {
        std::stringstream stream;
        stream << value;
        std::string word;
        stream >> word;
        return word;
    }

    static kDate convertToDate(long long millis, int hourOffset);
    // The date in China.
    static kDate currentTimeDate();
    // Days since 1 January of year 1.
    static int absDay(kDate date);

    // `format` is as for printf, and takes up to six ints: year, month, day, hour, minute, second.
    static std::string convertToDateFormat(kDate date, const char* format);
    static std::string getCurrentTimeFormat(const char* format) {
        return convertToDateFormat(currentTimeDate(), format);
    }
};

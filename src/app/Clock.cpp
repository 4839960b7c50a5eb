/*
 * Formats a LocalTime as clock text and as date text, and reads the current local time from the
 * system; the three functions share no state and may be called in any order.
 */
#include "app/Clock.h"

#include <cstdio>
#include <ctime>

namespace steinfall {

std::string timeText(const LocalTime& time) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", time.hour, time.minute, time.second);
    return text;
}

std::string dateText(const LocalTime& time) {
    return std::to_string(time.day) + '.' + std::to_string(time.month) + '.' +
           std::to_string(time.year);
}

LocalTime SystemClock::now() const {
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    // localtime_r fills the zeroed tm, where tm_year counts from 1900 and tm_mon from 0, hence the
    // offsets below.
    localtime_r(&seconds, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec};
}

}  // namespace steinfall

/*
 * Formats a LocalTime as zero-padded clock text, or as a date without padding.
 */
#include "files/TimeText.h"

#include <cstdio>

namespace steinfall {

std::string timeText(const LocalTime& time) {
    char text[16];
    // Sixteen bytes hold the eight characters and the NUL. snprintf cuts off wider output.
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", time.hour, time.minute, time.second);
    return text;
}

std::string dateText(const LocalTime& time) {
    return std::to_string(time.day) + '.' + std::to_string(time.month) + '.' +
           std::to_string(time.year);
}

}  // namespace steinfall

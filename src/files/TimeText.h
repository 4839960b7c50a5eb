#pragma once

#include <string>

#include "platform/Clock.h"

namespace steinfall {

// hh:mm:ss on the 24-hour clock, two digits each.
std::string timeText(const LocalTime& time);

// D.M.YYYY, day and month without a leading zero: 5.3.2026.
std::string dateText(const LocalTime& time);

}  // namespace steinfall

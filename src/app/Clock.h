#pragma once

#include <string>

namespace steinfall {

struct LocalTime {
    int year, month, day;
    int hour, minute, second;

    int secondsSinceMidnight() const { return hour * 3600 + minute * 60 + second; }
};

// The time of day and the date, handed in so that a test can fix them.
class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalTime now() const = 0;
};

// hh:mm:ss on the 24-hour clock, two digits each.
std::string timeText(const LocalTime& time);

// D.M.YYYY, day and month without a leading zero: 5.3.2026.
std::string dateText(const LocalTime& time);

class SystemClock final : public Clock {
public:
    LocalTime now() const override;
};

}  // namespace steinfall

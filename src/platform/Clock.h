#pragma once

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

// The system's clock in the local time zone.
class SystemClock final : public Clock {
public:
    LocalTime now() const override;
};

}  // namespace steinfall

#pragma once

#include "platform/Clock.h"

namespace steinfall {

// A clock that shows the time a test sets.
class FixedClock final : public Clock {
public:
    LocalTime time{2026, 3, 5, 9, 7, 5};
    LocalTime now() const override { return time; }
};

}  // namespace steinfall

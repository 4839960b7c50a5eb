#pragma once

#include <cstdint>

#include "platform/Clock.h"
#include "platform/Random.h"

namespace steinfall {

// The clock of a match: a fixed moment, so that the game's files repeat from run to run.
class MatchClock final : public Clock {
public:
    LocalTime now() const override { return {2026, 12, 13, 12, 0, 0}; }
};

// The game seeds its numbers from the clock at every game start; in a match the match's seed
// alone decides them, so that a match repeats exactly.
class MatchRandom final : public RandomSource {
public:
    explicit MatchRandom(std::uint32_t seed) { numbers_.seed(seed); }
    void seed(std::uint32_t) override {}
    double next() override { return numbers_.next(); }

private:
    MersenneRandom numbers_;
};

}  // namespace steinfall

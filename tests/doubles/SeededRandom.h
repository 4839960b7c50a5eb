#pragma once

#include <cstdint>

#include "platform/Random.h"

namespace steinfall {

// Random numbers that one seed alone decides. The game seeds its numbers from the clock at every
// game start; this source ignores that, so that a self-play match repeats exactly.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint32_t seed) { numbers_.seed(seed); }
    void seed(std::uint32_t) override {}
    double next() override { return numbers_.next(); }

private:
    MersenneRandom numbers_;
};

}  // namespace steinfall

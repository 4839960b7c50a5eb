#pragma once

#include <cstdint>
#include <random>

namespace steinfall {

// Pseudo-random numbers in [0, 1), seeded anew at every game start; handed in so that a test
// can script them.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void seed(std::uint32_t seed) = 0;
    virtual double next() = 0;
};

class MersenneRandom final : public RandomSource {
public:
    void seed(std::uint32_t seed) override { engine_.seed(seed); }
    double next() override;

private:
    std::mt19937 engine_;
};

}  // namespace steinfall

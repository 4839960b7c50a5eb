#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <vector>

#include "platform/Random.h"

namespace steinfall {

// Hands out the numbers a test scripts, and notes every seed.
class ScriptedRandom final : public RandomSource {
public:
    void seed(std::uint32_t seed) override { seeds.push_back(seed); }
    double next() override {
        if (numbers.empty()) {
            ADD_FAILURE() << "the game drew more random numbers than the test scripted";
            return 0;
        }
        const double number = numbers.front();
        numbers.pop_front();
        return number;
    }
    // The number that draws column c, 0 to 6.
    static double forColumn(int column) { return (column + 0.5) / 7; }
    // The numbers that draw the human side, or the computer's, to begin.
    static constexpr double humanBegins = 0.25;
    static constexpr double computerBegins = 0.75;

    std::deque<double> numbers;
    std::vector<std::uint32_t> seeds;
};

}  // namespace steinfall

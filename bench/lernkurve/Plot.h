#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "Plan.h"

namespace steinfall {

// Writes a gnuplot script that holds the win rate per block of every match, one panel per
// opponent with the learning computer beside its baselines, and has gnuplot draw it as a PNG.
// Throws std::runtime_error when gnuplot cannot.
void drawPlot(const std::vector<MatchResult>& results, std::uint32_t seed,
              const std::filesystem::path& script, const std::filesystem::path& png);

}  // namespace steinfall

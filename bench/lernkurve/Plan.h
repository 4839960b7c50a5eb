#pragma once

#include <cstdint>
#include <vector>

#include "Match.h"
#include "Opponent.h"
#include "Options.h"

namespace steinfall {

// One match of the run: the computer in one setting against one opponent, with seeds of its own.
struct MatchPlan {
    OpponentStyle opponent;
    ComputerSetting setting;
    int games = 0;
    int block = 0;
    std::uint32_t matchSeed = 0;
    std::uint32_t opponentSeed = 0;
};

struct MatchResult {
    MatchPlan plan;
    std::vector<GameRecord> games;
};

// Every opponent against the learning computer and its baselines: the rolled move, and the
// computed move with a memory restored before every game. Each match's seeds follow from the
// run's seed, the opponent and the setting alone.
std::vector<MatchPlan> planMatches(const Options& options);

// The results against each opponent, opponents and settings in the order planned.
std::vector<std::vector<const MatchResult*>> byOpponent(const std::vector<MatchResult>& results);

}  // namespace steinfall

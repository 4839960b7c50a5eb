/*
 * Builds the run's matches: every opponent crossed with every computer setting, opponents outer
 * and settings inner. Each match gets its games, its block size and two seeds derived from the
 * run's seed. byOpponent later relies on that order to split the results into one group per
 * opponent.
 */
#include "Plan.h"

#include <algorithm>
#include <array>
#include <random>

namespace steinfall {

namespace {
constexpr int blocksPerMatch = 10;

// An opponent and how many games show what the computer makes of him.
struct Opposition {
    OpponentStyle style;
    int games;
};

std::vector<Opposition> opponentsFor(const Options& options) {
    return {
        {fixedLookahead(), 200},                                // learnt within some fifty games
        {fixedLookaheadWithNoise(options.noisePercent), 1000},  // within a few hundred
        {lookahead(), 2000},  // hardly at all: its games rarely meet a stored position
        {randomMover(), 1000},
    };
}

// Mixes the run seed, opponent index and setting index through std::seed_seq into two seeds, one
// for the match and one for the opponent. The same three inputs always give the same pair.
std::array<std::uint32_t, 2> seedsFor(std::uint32_t runSeed, std::size_t opponent,
                                      std::size_t setting) {
    std::seed_seq sequence{runSeed, static_cast<std::uint32_t>(opponent),
                           static_cast<std::uint32_t>(setting)};
    std::array<std::uint32_t, 2> seeds{};
    sequence.generate(seeds.begin(), seeds.end());
    return seeds;
}
}  // namespace

std::vector<MatchPlan> planMatches(const Options& options) {
    const std::vector<Opposition> opponents = opponentsFor(options);
    std::vector<ComputerSetting> settings = {learning(), forgetting(), rolling()};
    if (options.praise) settings.push_back(learningWithPraise());

    std::vector<MatchPlan> plans;
    for (std::size_t opponent = 0; opponent < opponents.size(); ++opponent) {
        const int games = options.games.value_or(opponents[opponent].games);
        // Unless --block says otherwise, a block is a tenth of the games and at least 1, and never
        // more than the games. For example, 200 games give 20, and --block 5000 with 1000 games
        // gives 1000.
        const int block =
            std::min(games, options.block.value_or(std::max(1, games / blocksPerMatch)));
        for (std::size_t setting = 0; setting < settings.size(); ++setting) {
            const auto seeds = seedsFor(options.seed, opponent, setting);
            plans.push_back(
                {opponents[opponent].style, settings[setting], games, block, seeds[0], seeds[1]});
        }
    }
    return plans;
}

std::vector<std::vector<const MatchResult*>> byOpponent(const std::vector<MatchResult>& results) {
    std::vector<std::vector<const MatchResult*>> groups;
    for (const MatchResult& result : results) {
        // Starts a new group whenever the opponent's name changes, so only consecutive results
        // join a group.
        if (groups.empty() ||
            groups.back().front()->plan.opponent.name != result.plan.opponent.name) {
            groups.emplace_back();
        }
        groups.back().push_back(&result);
    }
    return groups;
}

}  // namespace steinfall

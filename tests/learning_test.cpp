// Learning, end to end, through the window and the memory file alone: against an opponent who
// repeats himself, the computed player must come to beat him.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Match.h"
#include "Opponent.h"
#include "TempFolder.h"

namespace steinfall {
namespace {

// Under this seed the computer wins 1 of the first 20 games and all of the last 20. Without its
// memory it wins about one game in eight (at most 7 of 20 over 40 seeds); with the result's sign
// turned in the memory, none of the last 20.
constexpr std::uint32_t seed = 8;
constexpr int games = 150;
constexpr int judged = 20;
constexpr int leastLastWins = 14;
constexpr int leastGain = 10;

TEST(LearningTest, TheComputerLearnsToBeatAnOpponentWhoRepeatsHimself) {
    TempFolder folder;
    Match match(folder.path(), learning(), seed);
    Opponent opponent(fixedLookahead(), seed);
    std::vector<Result> outcomes;
    for (int game = 0; game < games; ++game) outcomes.push_back(match.playGame(opponent).outcome);

    const auto firstWins =
        std::count(outcomes.begin(), outcomes.begin() + judged, Result::ComputerWins);
    const auto lastWins = std::count(outcomes.end() - judged, outcomes.end(), Result::ComputerWins);
    EXPECT_GE(lastWins, leastLastWins) << "wins in the first " << judged << " games: " << firstWins;
    EXPECT_GE(lastWins - firstWins, leastGain)
        << "wins in the first " << judged << " games: " << firstWins << ", in the last " << judged
        << ": " << lastWins;
}

}  // namespace
}  // namespace steinfall

#pragma once

#include <cstdint>

namespace steinfall {

// The result the user declares for a game.
enum class Result { ComputerWins, HumanWins, Draw };

// The winner code `Gewinner`: "C", "M" or "-".
constexpr char winnerCode(Result result) {
    return result == Result::ComputerWins ? 'C' : result == Result::HumanWins ? 'M' : '-';
}

// The result value `Spielwert` that learning adds to every position of the game: +1, -1 or 0.
constexpr std::int16_t resultValue(Result result) {
    return result == Result::ComputerWins ? 1 : result == Result::HumanWins ? -1 : 0;
}

}  // namespace steinfall

#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "RefereeBoard.h"

namespace steinfall {

// How an opponent of the computer chooses its column.
struct OpponentStyle {
    std::string name;
    std::string description;
    // Wins at once when it can, else blocks the computer's immediate win.
    bool looksAhead = false;
    // Otherwise plays the centre-most open column instead of a random one...
    bool prefersCentre = false;
    // ...except for this share of such quiet moves, which are random.
    int randomQuietPercent = 0;
};

OpponentStyle randomMover();
OpponentStyle lookahead();
OpponentStyle fixedLookahead();
OpponentStyle fixedLookaheadWithNoise(int randomQuietPercent);

// The side the computer plays against: it moves for the human side, drawing every random choice
// from its own seeded generator.
class Opponent {
public:
    Opponent(OpponentStyle style, std::uint32_t seed) : style_(std::move(style)), random_(seed) {}

    const OpponentStyle& style() const { return style_; }
    int chooseColumn(const RefereeBoard& board);

private:
    bool drawsQuietMoveAtRandom();

    OpponentStyle style_;
    std::mt19937 random_;
};

}  // namespace steinfall

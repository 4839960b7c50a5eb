/*
 * Chooses a column for the side playing against the computer, according to an OpponentStyle. The
 * four style functions differ only in lookahead, centre preference and the share of random quiet
 * moves. When the style looks ahead, chooseColumn plays an immediate win, else blocks the
 * computer's immediate win; otherwise it picks among the open columns, either the centre-most or
 * one drawn from the seeded generator. Every random choice comes from random_, so one seed and one
 * sequence of boards give the same moves again.
 */
#include "Opponent.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace steinfall {

namespace {
// Column 3 is the middle of seven; the order then alternates left before right at growing
// distance.
constexpr std::array<int, RefereeBoard::columns> centreFirst = {3, 2, 4, 1, 5, 0, 6};

// The candidate nearest the centre, so that a fixed opponent repeats itself exactly.
int centreMostOf(const std::vector<int>& candidates) {
    // The first column in centre order that is a candidate wins: candidates {0, 5, 6} give 5.
    for (const int column : centreFirst) {
        if (std::find(candidates.begin(), candidates.end(), column) != candidates.end()) {
            return column;
        }
    }
    assert(false && "there is always a candidate");
    return candidates.front();
}

std::vector<int> openColumns(const RefereeBoard& board) {
    std::vector<int> open;
    for (int column = 0; column < RefereeBoard::columns; ++column) {
        if (board.isOpen(column)) open.push_back(column);
    }
    assert(!open.empty() && "the referee ends a game on a full board");
    return open;
}
}  // namespace

OpponentStyle randomMover() {
    return {"random", "a uniformly random mover", false, false, 0};
}

OpponentStyle lookahead() {
    return {"lookahead", "wins or blocks when it can, else a random column", true, false, 0};
}

OpponentStyle fixedLookahead() {
    return {"fixed", "wins or blocks when it can, else the centre-most column", true, true, 0};
}

OpponentStyle fixedLookaheadWithNoise(int randomQuietPercent) {
    const std::string percent = std::to_string(randomQuietPercent) + "%";
    return {"fixed+" + percent, "as fixed, with " + percent + " of its quiet moves random", true,
            true, randomQuietPercent};
}

int Opponent::chooseColumn(const RefereeBoard& board) {
    if (style_.looksAhead) {
        // A win is looked for before a block, since it ends the game; a block is tried only when
        // there is no win.
        if (const auto wins = board.winningColumns(Piece::Opponent); !wins.empty()) {
            return centreMostOf(wins);
        }
        if (const auto threats = board.winningColumns(Piece::Computer); !threats.empty()) {
            return centreMostOf(threats);
        }
    }
    const std::vector<int> open = openColumns(board);
    if (style_.prefersCentre && !drawsQuietMoveAtRandom()) return centreMostOf(open);
    return open[random_() % open.size()];
}

bool Opponent::drawsQuietMoveAtRandom() {
    // The short-circuit means a percent of 0 draws no number, so the fixed style uses no random
    // numbers on its quiet moves.
    return style_.randomQuietPercent > 0 &&
           static_cast<int>(random_() % 100) < style_.randomQuietPercent;
}

}  // namespace steinfall

/*
 * Picks a move's column in one of two ways: by accepting random draws, or by scanning the scores
 * for the best column that still has room. Both ways need at least one open column.
 */
#include "player/ColumnChoice.h"

#include <algorithm>
#include <cassert>
#include <limits>

#include "platform/Random.h"

namespace steinfall {

namespace {
constexpr int triesBeforeAnyScoreWill = 1000;
constexpr int movesAcceptingAnyColumn = 6;
}  // namespace

int rollColumn(RandomSource& random, const ColumnScores& scores, int movesMade,
               const OpenColumns& open) {
    for (int tries = 1;; ++tries) {
        // The draw is scaled by the column count and truncated. The loop ends only when a draw is
        // accepted.
        const int column = static_cast<int>(columns * random.next());
        const bool accepted =
            movesMade < movesAcceptingAnyColumn ||
            (open[column] && (scores[column] >= 0 || tries > triesBeforeAnyScoreWill));
        if (accepted) return column;
    }
}

int chooseColumn(ColumnScores& scores, double lowest, int start, const OpenColumns& open) {
    int chosen = start;
    double best = lowest;
    int chosenOpen = -1;
    double bestOpen = -std::numeric_limits<double>::infinity();
    for (int step = 0; step < columns; ++step) {
        const int column = (start + step) % columns;
        // Full columns get `lowest` written into the caller's array, so the scores passed in come
        // back changed.
        if (!open[column]) scores[column] = lowest;
        best = std::max(best, scores[column]);
        if (scores[column] == best) chosen = column;
        if (open[column] && scores[column] >= bestOpen) {
            bestOpen = scores[column];
            chosenOpen = column;
        }
    }
    assert(chosenOpen >= 0);
    // If every score is below `lowest`, `chosen` stays at `start` even when that column is full,
    // and the open-only pick decides instead.
    return open[chosen] ? chosen : chosenOpen;
}

}  // namespace steinfall

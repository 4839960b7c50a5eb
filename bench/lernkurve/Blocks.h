#pragma once

#include <vector>

#include "MemoryCheck.h"
#include "Plan.h"

namespace steinfall {

// What a block of consecutive games of one match came to.
struct BlockSummary {
    int firstGame = 0;  // counted from 1
    int lastGame = 0;
    int wins = 0, draws = 0, losses = 0;  // from the computer's side
    MemorySize memory;                    // after the block's last game
    double msPerComputerMove = 0;
    double msPerNewGame = 0;  // 0 when every game ended the program instead

    double winPercent() const { return 100.0 * wins / (lastGame - firstGame + 1); }
};

std::vector<BlockSummary> blocksOf(const MatchResult& result);

}  // namespace steinfall

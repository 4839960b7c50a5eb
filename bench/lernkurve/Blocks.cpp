/*
 * Cuts a match's game records into consecutive blocks of plan.block games and sums each one into a
 * BlockSummary of results, memory size after the block and mean times. The last block may be
 * shorter.
 */
#include "Blocks.h"

#include <algorithm>

namespace steinfall {

namespace {
// Sums the games in [first, last), counted from 0, while the summary counts from 1: first 20 and
// last 40 give games 21–40.
BlockSummary summarise(const std::vector<GameRecord>& games, int first, int last) {
    BlockSummary block;
    block.firstGame = first + 1;
    block.lastGame = last;
    int computerMoves = 0;
    double computerMoveSeconds = 0;
    double newGameSeconds = 0;
    for (int game = first; game < last; ++game) {
        const GameRecord& record = games[game];
        block.wins += record.outcome == Result::ComputerWins;
        block.draws += record.outcome == Result::Draw;
        block.losses += record.outcome == Result::HumanWins;
        computerMoves += record.computerMoves;
        computerMoveSeconds += record.computerMoveSeconds;
        newGameSeconds += record.newGameSeconds;
    }
    block.memory = games[last - 1].memory;
    // Stays 0 when the block holds no computer move.
    if (computerMoves > 0) block.msPerComputerMove = 1000 * computerMoveSeconds / computerMoves;
    block.msPerNewGame = 1000 * newGameSeconds / (last - first);
    return block;
}
}  // namespace

std::vector<BlockSummary> blocksOf(const MatchResult& result) {
    std::vector<BlockSummary> blocks;
    const int played = static_cast<int>(result.games.size());
    // With 45 games in blocks of 20 this gives [0,20), [20,40) and [40,45). With no games at all
    // it gives no blocks.
    for (int first = 0; first < played; first += result.plan.block) {
        blocks.push_back(
            summarise(result.games, first, std::min(first + result.plan.block, played)));
    }
    return blocks;
}

}  // namespace steinfall

/*
 * Each declared game is added to the result counts and the moves. A game against the computer also
 * feeds the first-20 wins, a ring of the last 20 results and the learning curve.
 */
#include "files/GameTally.h"

#include <algorithm>

namespace steinfall {

void ResultCounts::add(char winner) {
    ++(winner == 'C' ? computer : winner == 'M' ? player : draw);
}

void GameTally::declared(const DeclaredGame& game) {
    all_.add(game.winner);
    sinceStart_.add(game.winner);
    moves_ += game.moves;
    if (!firstDate_) firstDate_ = game.date;
    if (!game.againstComputer()) return;
    againstComputer_.add(game.winner);
    const bool won = game.winner == 'C';
    // The total runs from 1 to 20 only for the first 20 games, so this keeps their wins.
    if (againstComputer_.total() <= blockGames && won) ++firstWins_;
    // The count modulo 20 picks the slot. Game 21 lands in slot 1 over game 1, and game 20 lands
    // in slot 0.
    lastWon_[static_cast<std::size_t>(againstComputer_.total() % blockGames)] = won;
    addToCurve(game);
}

int GameTally::lastWins() const {
    return static_cast<int>(std::count(lastWon_.begin(), lastWon_.end(), true));
}

void GameTally::addToCurve(const DeclaredGame& game) {
    if (openBlockGames_ == 0) openBlock_ = {game.date, 0};
    if (game.winner == 'C') ++openBlock_.wins;
    if (++openBlockGames_ < gamesPerBlock_) return;
    // With 100 blocks of 20, the next block's 20th game halves the curve to 50 blocks of 40. The
    // open block keeps its 20 games and is pushed once it reaches 40.
    if (curve_.size() == mostBlocks) {
        // The block just complete stays open as the first half of one twice its size.
        halveCurve();
        return;
    }
    curve_.push_back(openBlock_);
    openBlockGames_ = 0;
}

void GameTally::halveCurve() {
    for (std::size_t joined = 0; joined < mostBlocks / 2; ++joined) {
        const CurveBlock& older = curve_[2 * joined];
        curve_[joined] = {older.firstDate, older.wins + curve_[2 * joined + 1].wins};
    }
    curve_.resize(mostBlocks / 2);
    gamesPerBlock_ *= 2;
}

}  // namespace steinfall

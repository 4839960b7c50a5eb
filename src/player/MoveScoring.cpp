#include "player/MoveScoring.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "player/Patterns.h"

namespace steinfall {

namespace {
constexpr int wordCells = 8;
constexpr int noDifference = -1;
constexpr int severalDifferences = -2;

// Eight cells from the given one on, as one word.
std::uint64_t cellWord(std::string_view position, int cell) {
    std::uint64_t word;
    std::memcpy(&word, position.data() + cell, wordCells);
    return word;
}

// The one of eight cells in which two words of cells differ; noDifference or severalDifferences
// otherwise.
int differingCell(std::uint64_t a, std::uint64_t b) {
    const std::uint64_t differing = a ^ b;
    if (differing == 0) return noDifference;
    const int first = std::countr_zero(differing) / 8;
    return (differing >> (first * 8) >> 8) == 0 ? first : severalDifferences;
}

// The one cell in which a differs from b; -1 when they are equal or differ in more cells. Most
// stored positions differ from the board in several cells of the bottom row, so the comparison
// goes eight cells at a time and stops at the second difference.
int onlyDifference(std::string_view a, std::string_view b) {
    int difference = -1;
    int cell = 0;
    for (; cell + wordCells <= cellCount; cell += wordCells) {
        const int inWord = differingCell(cellWord(a, cell), cellWord(b, cell));
        if (inWord == noDifference) continue;
        if (difference >= 0 || inWord == severalDifferences) return -1;
        difference = cell + inWord;
    }
    for (; cell < cellCount; ++cell) {
        if (a[cell] != b[cell]) {
            if (difference >= 0) return -1;
            difference = cell;
        }
    }
    return difference;
}

}  // namespace

MoveScoring::MoveScoring(const Cells& board, Side mover)
    : board_(board),
      mover_(mover),
      position_(positionString(board)),
      swappedPosition_(swapSides(position_)),
      boardStart_(cellWord(position_, 0)),
      swappedStart_(cellWord(swappedPosition_, 0)) {
    columnDroppingInto_.fill(-1);
    for (int column = 0; column < columns; ++column) {
        const int height = fillHeight(board, column);
        if (height == rows) continue;
        Trial& trial = trials_[column];
        trial.open = true;
        trial.dropCell = cellIndex(column, height);
        trial.position = position_;
        trial.position[trial.dropCell] = static_cast<char>(pieceOf(mover));
        columnDroppingInto_[trial.dropCell] = column;
    }
}

void MoveScoring::addPatternLine(std::string_view line) {
    const Pattern pattern = parsePattern(line);
    for (Trial& trial : trials_) {
        if (trial.open && patternHits(pattern, position_, trial.position, trial.dropCell)) {
            trial.score += 10;
            trial.records.push_back({RecordKind::PatternHit, std::string(pattern.cells)});
        }
    }
}

// A stored position equals a trial position when it differs from the board only by the trial
// piece; it equals one with the sides exchanged when it differs from the exchanged board only by
// the other side's piece on the drop cell.
void MoveScoring::addMemoryLine(MemoryLine line) {
    const auto stored = line.position();
    if (!stored) return;
    // Most stored positions differ from both boards in several of their first cells already.
    const std::uint64_t start = cellWord(*stored, 0);
    if (differingCell(start, boardStart_) == severalDifferences &&
        differingCell(start, swappedStart_) == severalDifferences) {
        return;
    }
    const char own = static_cast<char>(pieceOf(mover_));
    const char other = static_cast<char>(pieceOf(otherSide(mover_)));
    const int cell = onlyDifference(*stored, position_);
    if (cell >= 0 && columnDroppingInto_[cell] >= 0 && (*stored)[cell] == own) {
        addMatch(trials_[columnDroppingInto_[cell]], RecordKind::OwnMaster, line.value());
        return;
    }
    const int swappedCell = onlyDifference(*stored, swappedPosition_);
    if (swappedCell >= 0 && columnDroppingInto_[swappedCell] >= 0 &&
        (*stored)[swappedCell] == other) {
        addMatch(trials_[columnDroppingInto_[swappedCell]], RecordKind::OpponentMaster,
                 -line.value());
    }
}

void MoveScoring::addMatch(Trial& trial, RecordKind kind, double value) {
    trial.score += value;
    trial.lowestAfterMatch = std::min(trial.lowestAfterMatch, trial.score);
    trial.records.push_back({kind, trial.position});
}

ScoringOutcome MoveScoring::finish(double lowest) const {
    ScoringOutcome outcome;
    for (int column = 0; column < columns; ++column) {
        const Trial& trial = trials_[column];
        if (!trial.open) {
            outcome.scores[column] = lowest;
            continue;
        }
        outcome.scores[column] = trial.score;
        lowest = std::min(lowest, trial.lowestAfterMatch);
        outcome.records.insert(outcome.records.end(), trial.records.begin(), trial.records.end());
    }
    outcome.lowest = lowest;
    return outcome;
}

Cells MoveScoring::lastTrialBoard() const {
    Cells trialBoard = board_;
    for (auto trial = trials_.rbegin(); trial != trials_.rend(); ++trial) {
        if (trial->open) {
            trialBoard[trial->dropCell] = pieceOf(mover_);
            break;
        }
    }
    return trialBoard;
}

}  // namespace steinfall

/*
 * Implements the referee's board. Cells are stored column by column from the bottom, and each
 * column's height is its next free row, so drop fills cells_[column][height] and raises the height
 * by one. hasFour tries every cell as the start of a line in four directions. winningColumns tries
 * each open column on a copy, and judge turns these checks into a result.
 */
#include "RefereeBoard.h"

#include <algorithm>
#include <cassert>
#include <numeric>

namespace steinfall {

namespace {
struct Direction {
    int columnStep, rowStep;
};
// Horizontal, vertical, rising and falling diagonals, each walked one way only: every line of four
// has a first cell from which one of these steps reaches the rest.
constexpr std::array<Direction, 4> lines = {{{1, 0}, {0, 1}, {1, 1}, {1, -1}}};
constexpr int four = 4;

// Whether four pieces of the side lie in a line that starts at the cell.
bool fourFrom(const RefereeBoard& board, int column, int row, Direction line, Piece piece) {
    // A cell off the board counts as not the side's, so a start too near an edge fails: column 5
    // stepping {1, 0} reaches column 8.
    for (int step = 0; step < four; ++step) {
        const int c = column + step * line.columnStep;
        const int r = row + step * line.rowStep;
        if (c < 0 || c >= RefereeBoard::columns || r < 0 || r >= RefereeBoard::rows ||
            board.at(c, r) != piece) {
            return false;
        }
    }
    return true;
}
}  // namespace

bool RefereeBoard::isFull() const {
    // A column is full when its height reaches rows, 6.
    return std::none_of(heights_.begin(), heights_.end(), [](int height) { return height < rows; });
}

int RefereeBoard::pieceCount() const {
    // Each drop raises one height by one, so the heights add up to the pieces on the board.
    return std::accumulate(heights_.begin(), heights_.end(), 0);
}

void RefereeBoard::drop(int column, Piece piece) {
    assert(isOpen(column));
    cells_[column][heights_[column]++] = piece;
}

bool RefereeBoard::hasFour(Piece piece) const {
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            for (const Direction line : lines) {
                if (fourFrom(*this, column, row, line, piece)) return true;
            }
        }
    }
    return false;
}

std::vector<int> RefereeBoard::winningColumns(Piece piece) const {
    std::vector<int> winning;
    for (int column = 0; column < columns; ++column) {
        if (!isOpen(column)) continue;
        // The drop is tried on a copy, so the board asked is left unchanged.
        RefereeBoard trial = *this;
        trial.drop(column, piece);
        if (trial.hasFour(piece)) winning.push_back(column);
    }
    return winning;
}

std::optional<Result> judge(const RefereeBoard& board) {
    // The computer is checked first, so a board holding fours of both sides is judged a computer
    // win.
    if (board.hasFour(Piece::Computer)) return Result::ComputerWins;
    if (board.hasFour(Piece::Opponent)) return Result::HumanWins;
    if (board.isFull()) return Result::Draw;
    return std::nullopt;
}

}  // namespace steinfall

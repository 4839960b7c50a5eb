#pragma once

#include <array>
#include <optional>
#include <vector>

#include "memory/Result.h"

namespace steinfall {

enum class Piece : char { None, Computer, Opponent };

// The board as the referee sees it, with the rules of four in a row that the game itself does
// not know: four of one side in a row, a column or either diagonal win; a full board is a draw.
class RefereeBoard {
public:
    static constexpr int columns = 7;
    static constexpr int rows = 6;

    Piece at(int column, int row) const { return cells_[column][row]; }
    // The row the next piece dropped into the column falls to.
    int height(int column) const { return heights_[column]; }
    bool isOpen(int column) const { return heights_[column] < rows; }
    bool isFull() const;
    int pieceCount() const;
    void drop(int column, Piece piece);

    bool hasFour(Piece piece) const;
    // The open columns in which a piece of this side would complete four at once.
    std::vector<int> winningColumns(Piece piece) const;

    bool operator==(const RefereeBoard&) const = default;

private:
    std::array<std::array<Piece, rows>, columns> cells_{};
    std::array<int, columns> heights_{};
};

// The result of a finished game, in the game's terms (the opponent plays the person's side), or
// nothing while it goes on.
std::optional<Result> judge(const RefereeBoard& board);

}  // namespace steinfall

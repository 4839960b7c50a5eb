#pragma once

#include <array>
#include <string>
#include <string_view>

namespace steinfall {

inline constexpr int columns = 7;
inline constexpr int rows = 6;
inline constexpr int cellCount = columns * rows;

// A cell is addressed by column + 7 * row, row 0 at the bottom, column 0 at the left.
constexpr int cellIndex(int column, int row) {
    return column + columns * row;
}

enum class Side { Computer, Mensch };

// A cell's code, held as its character in the position string.
enum class Cell : char { Empty = 'o', Computer = 'C', Mensch = 'M' };

using Cells = std::array<Cell, cellCount>;

constexpr Cell pieceOf(Side side) {
    return side == Side::Computer ? Cell::Computer : Cell::Mensch;
}
constexpr Side otherSide(Side side) {
    return side == Side::Computer ? Side::Mensch : Side::Computer;
}

// "Computer" or "Mensch".
std::string_view nameOf(Side side);

Cells emptyBoard();

// 42 characters, cell 0 first: "C" computer, "M" human, "o" empty.
std::string positionString(const Cells& cells);

// Number of pieces in a column, 0 to 6: the row the next piece dropped there falls to.
int fillHeight(const Cells& cells, int column);
bool isFull(const Cells& cells, int column);

// The 7 characters of each row of a position string, row 0 (bottom) first; a short string gives
// short or empty groups.
std::array<std::string_view, rows> rowGroups(std::string_view position);

// A position with every "C" and "M" exchanged.
std::string swapSides(std::string_view position);

}  // namespace steinfall

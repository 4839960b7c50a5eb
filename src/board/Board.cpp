/*
 * Basic helpers for the 7 by 6 board: cells are stored column + 7 * row, and a board is turned
 * into the 42-character position string that is recorded for each move and logged. The other
 * helpers count the pieces in a column, cut a position string into rows and exchange the two
 * sides.
 */
#include "board/Board.h"

#include <algorithm>
#include <cassert>

namespace steinfall {

std::string_view nameOf(Side side) {
    return side == Side::Computer ? "Computer" : "Mensch";
}

Cells emptyBoard() {
    Cells cells;
    cells.fill(Cell::Empty);
    return cells;
}

std::string positionString(const Cells& cells) {
    std::string position;
    position.reserve(cellCount);
    for (const Cell cell : cells) position += static_cast<char>(cell);
    return position;
}

int fillHeight(const Cells& cells, int column) {
    assert(column >= 0 && column < columns);
    // Example: a column holding two pieces has four empty cells, so the height goes from 6 to 2.
    // Every empty cell in the column is counted, so the result is the row the next piece lands in
    // only while pieces stack from the bottom.
    int height = rows;
    for (int row = rows - 1; row >= 0; --row) {
        if (cells[cellIndex(column, row)] == Cell::Empty) --height;
    }
    return height;
}

bool isFull(const Cells& cells, int column) {
    return fillHeight(cells, column) == rows;
}

std::array<std::string_view, rows> rowGroups(std::string_view position) {
    std::array<std::string_view, rows> groups;
    for (int row = 0; row < rows; ++row) {
        // The min keeps the start of substr inside the string. A 10-character string gives one
        // group of 7, one of 3 and four empty groups.
        groups[row] =
            position.substr(std::min<std::size_t>(position.size(), columns * row), columns);
    }
    return groups;
}

std::string swapSides(std::string_view position) {
    std::string swapped(position);
    // Characters other than "C" and "M", such as the empty cell "o", are left unchanged.
    for (char& c : swapped) {
        if (c == 'C') {
            c = 'M';
        } else if (c == 'M') {
            c = 'C';
        }
    }
    return swapped;
}

}  // namespace steinfall

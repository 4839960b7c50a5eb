/*
 * Puts a board into German sentences for a screen reader. describeRow lists the pieces of one row,
 * and describeBoard joins the rows from the bottom up, stopping at the first empty row.
 */
#include "board/BoardDescription.h"

namespace steinfall {

namespace {
// The pieces of one row, or nothing when it has none.
std::string describeRow(const Cells& cells, int row) {
    std::string pieces;
    for (int column = 0; column < columns; ++column) {
        const Cell cell = cells[cellIndex(column, row)];
        if (cell == Cell::Empty) continue;
        if (!pieces.empty()) pieces += ", ";
        // The column is named by its index as it stands, 0 to 6.
        pieces += columnName(column) + ' ' +
                  std::string(sideName(cell == Cell::Computer ? Side::Computer : Side::Mensch));
    }
    return pieces;
}
}  // namespace

std::string_view sideName(Side side) {
    return side == Side::Computer ? "Computer" : "Spieler";
}

std::string columnName(int column) {
    return "Spalte " + std::to_string(column);
}

std::string describeBoard(const Cells& cells) {
    std::string text;
    int row = 0;
    for (; row < rows; ++row) {
        const std::string pieces = describeRow(cells, row);
        if (pieces.empty()) break;  // pieces stack from the bottom: nothing lies higher
        if (!text.empty()) text += ' ';
        text +=
            "Reihe " + std::to_string(row + 1) + (row == 0 ? " (unten): " : ": ") + pieces + '.';
    }
    // If the loop stopped at row 0, the bottom row was empty. Example: a single human piece in
    // column 3 gives "Reihe 1 (unten): Spalte 3 Spieler. Darüber ist alles leer."
    if (row == 0) return "Das Brett ist leer.";
    // A full board reaches row 6 and gets no closing sentence.
    if (row < rows) text += " Darüber ist alles leer.";
    return text;
}

}  // namespace steinfall

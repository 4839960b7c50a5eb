#pragma once

#include <string>
#include <string_view>

#include "board/Board.h"

namespace steinfall {

// A side as the window names it: "Spieler" or "Computer".
std::string_view sideName(Side side);

// A column as its button is named for a screen reader: "Spalte 3".
std::string columnName(int column);

// The position in words for a screen reader, row by row from the bottom, naming the side of each
// piece and its column as the column buttons count them: "Reihe 1 (unten): Spalte 3 Spieler,
// Spalte 4 Computer. Darüber ist alles leer."
std::string describeBoard(const Cells& cells);

}  // namespace steinfall

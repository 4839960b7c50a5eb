#pragma once

#include <string>

#include "board/Board.h"

namespace steinfall {

// The position in words for a screen reader, row by row from the bottom, naming the side of each
// piece and its column as the column buttons count them: "Reihe 1 (unten): Spalte 3 Spieler,
// Spalte 4 Computer. Darüber ist alles leer."
std::string describeBoard(const Cells& cells);

}  // namespace steinfall

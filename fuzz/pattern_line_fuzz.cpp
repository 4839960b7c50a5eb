// A pattern line on arbitrary bytes, tried against boards made from the same bytes.

#include <cstdint>
#include <cstdio>

#include "FuzzFolder.h"
#include "board/Board.h"
#include "player/Patterns.h"

using namespace steinfall;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const Pattern pattern = parsePattern(text);
    // A parsed pattern never has more cells than the text has bytes.
    FUZZ_CHECK(pattern.cells.size() <= text.size());

    std::string board(cellCount, 'o');
    // Each of the first cellCount bytes picks 'o', 'C' or 'M' by its value mod 3, so byte 7 gives
    // 'C'; cells past the input stay 'o'.
    for (std::size_t i = 0; i < size && i < board.size(); ++i) board[i] = "oCM"[data[i] % 3];
    // The first byte also picks the drop cell, so the trial board differs from the board only in
    // that cell.
    const int dropCell = size > 0 ? data[0] % cellCount : 0;
    std::string trial = board;
    trial[static_cast<std::size_t>(dropCell)] = 'C';
    (void)patternHits(pattern, board, trial, dropCell);
    return 0;
}

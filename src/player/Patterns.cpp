/*
 * Builds the pattern file's lines and reads them back for the computed move. patternLines lays
 * letter runs along rows, columns and both diagonals, and patternFileText adds the two header
 * lines. parsePattern and patternHits then test one stored line against one trial drop.
 */
#include "player/Patterns.h"

#include <array>

#include "board/Board.h"
#include "files/Numbers.h"

namespace steinfall {

namespace {

// Lays letters on consecutive cells, one step (dColumn, dRow) apart; every other cell is "x".
std::string patternLine(std::string_view letters, int column, int row, int dColumn, int dRow) {
    std::string cells(cellCount, 'x');
    for (std::size_t j = 0; j < letters.size(); ++j) {
        cells[cellIndex(column + dColumn * static_cast<int>(j), row + dRow * static_cast<int>(j))] =
            letters[j];
    }
    // The letter count becomes the required agreement count, so every letter of a run must agree.
    return cells + numberItem(static_cast<double>(letters.size()));
}

constexpr std::array<std::string_view, 8> horizontal = {"CMM",  "MMC",  "CMMM", "MCMM",
                                                        "MMCM", "MMMC", "CMMo", "oMMC"};
// Read from the lowest cell upwards.
constexpr std::array<std::string_view, 4> diagonal = {"MMMC", "MMCM", "MCMM", "CMMM"};

}  // namespace

std::vector<std::string> patternLines() {
    std::vector<std::string> lines;
    for (int row = 0; row < rows; ++row) {
        for (int start = 0; start < 4; ++start) {
            for (const auto letters : horizontal)
                lines.push_back(patternLine(letters, start, row, 1, 0));
        }
    }
    for (int column = 0; column < columns; ++column) {
        // Three M stacked upward from `base`, with the C on the cell above them.
        for (int base = 0; base < 3; ++base)
            lines.push_back(patternLine("MMMC", column, base, 0, 1));
    }
    for (int start = 0; start < 4; ++start) {
        for (const auto letters : diagonal) {
            for (int base = 0; base < 3; ++base)
                lines.push_back(patternLine(letters, start, base, 1, 1));
        }
    }
    // Falling diagonals step one column left per row, so starting at column 3 keeps all four
    // cells, from `lowest` down to `lowest` minus 3, at column 0 or above.
    for (int lowest = 3; lowest < columns; ++lowest) {
        for (const auto letters : diagonal) {
            for (int base = 0; base < 3; ++base)
                lines.push_back(patternLine(letters, lowest, base, -1, 1));
        }
    }
    return lines;
}

std::string patternFileText(std::string_view version) {
    // Lines end in CRLF; the two lines written here are the ones patternHeaderLines counts.
    std::string text = "Testbilder.txt\r\n-------------- von \"Quarlik.exe\" - Version " +
                       std::string(version) + "\r\n";
    for (const std::string& line : patternLines()) text += line + "\r\n";
    return text;
}

Pattern parsePattern(std::string_view line) {
    // The count is read from the last two characters, a digit and its trailing blank; a line
    // shorter than that is read whole.
    const std::string_view count = line.size() < 2 ? line : line.substr(line.size() - 2);
    // Both fields view into `line`, so the line must outlive the Pattern; substr shortens the
    // cells of a short line.
    return {line.substr(0, cellCount), static_cast<int>(leadingNumber(count))};
}

bool patternHits(const Pattern& pattern, std::string_view board, std::string_view trial,
                 int dropCell) {
    const auto at = static_cast<std::size_t>(dropCell);
    // Rejects short lines, patterns whose C is not on the drop cell, and drops onto a board cell
    // that is not "o", before any counting.
    if (pattern.cells.size() <= at || pattern.cells[at] != 'C' || board[at] != 'o') return false;
    int agreeing = 0;
    for (std::size_t cell = 0; cell < pattern.cells.size(); ++cell) {
        if (pattern.cells[cell] == trial[cell]) ++agreeing;
    }
    // Agreement is counted over all cells, x cells included, and must equal `required` exactly.
    return agreeing == pattern.required;
}

}  // namespace steinfall

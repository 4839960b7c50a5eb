/*
 * Checks the pattern file's text and how patterns match a drop. crlfLines splits the file at its
 * CRLF line ends, so the header lines and chosen pattern lines can be compared. The parse test
 * requires each pattern's non-'x' cells to contain exactly one 'C', to number as many as
 * `required`, and to lie on one straight run of neighbouring cells. `hits` places a 'C' at the
 * cell a piece dropped into a column would land on. It then lists the letters of every pattern
 * that patternHits accepts for the board before and after that drop.
 */
#include "player/Patterns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "board/Board.h"

namespace steinfall {
namespace {

// Appends each CRLF-ended line without its line end and returns what follows the last one. For
// example, "a\r\nb" yields lines {"a"} and returns "b", so an empty result means the text ends
// with a line end.
std::string crlfLines(const std::string& text, std::vector<std::string>& lines) {
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(text.substr(start, end - start));
    }
    return text.substr(start);  // what follows the last line end
}

TEST(PatternFile, HasTwoHeaderLinesAnd309PatternLines) {
    std::vector<std::string> lines;
    EXPECT_EQ(crlfLines(patternFileText("V2.6"), lines), "");
    // Two header lines plus 309 pattern lines.
    ASSERT_EQ(lines.size(), 311u);
    EXPECT_EQ(lines[0], "Testbilder.txt");
    EXPECT_EQ(lines[1], "-------------- von \"Quarlik.exe\" - Version V2.6");
    const std::map<int, std::string> known = {
        {3, "CMMxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx 3 "},
        {10, "oMMCxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx 4 "},
        {11, "xCMMxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx 3 "},
        {194, "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxoMMC 4 "},
        {195, "MxxxxxxMxxxxxxMxxxxxxCxxxxxxxxxxxxxxxxxxxx 4 "},
        {196, "xxxxxxxMxxxxxxMxxxxxxMxxxxxxCxxxxxxxxxxxxx 4 "},
        {215, "xxxxxxxxxxxxxxxxxxxxMxxxxxxMxxxxxxMxxxxxxC 4 "},
        {216, "MxxxxxxxMxxxxxxxMxxxxxxxCxxxxxxxxxxxxxxxxx 4 "},
        {219, "MxxxxxxxMxxxxxxxCxxxxxxxMxxxxxxxxxxxxxxxxx 4 "},
        {263, "xxxxxxxxxxxxxxxxxCxxxxxxxMxxxxxxxMxxxxxxxM 4 "},
        {264, "xxxMxxxxxMxxxxxMxxxxxCxxxxxxxxxxxxxxxxxxxx 4 "},
        {311, "xxxxxxxxxxxxxxxxxxxxCxxxxxMxxxxxMxxxxxMxxx 4 "},
    };
    // Keys are 1-based line numbers, hence the index number - 1.
    for (const auto& [number, text] : known)
        EXPECT_EQ(lines[number - 1], text) << "line " << number;
}

// Every pattern is one computer piece with its neighbours on consecutive cells of one line of the
// board, and asks for exactly its letters.
TEST(PatternFile, EveryPatternLiesOnOneLineOfTheBoard) {
    int threes = 0;
    for (const std::string& line : patternLines()) {
        SCOPED_TRACE(line);
        // As long as each known line.
        ASSERT_EQ(line.size(), 45u);
        const Pattern pattern = parsePattern(line);
        std::vector<int> cells;
        for (int cell = 0; cell < cellCount; ++cell) {
            // Ascending cell indexes of the pattern's non-'x' letters.
            if (pattern.cells[cell] != 'x') cells.push_back(cell);
        }
        EXPECT_EQ(std::count(pattern.cells.begin(), pattern.cells.end(), 'C'), 1);
        EXPECT_EQ(static_cast<int>(cells.size()), pattern.required);
        if (pattern.required == 3) ++threes;
        const int dColumn = cells[1] % columns - cells[0] % columns;
        const int dRow = cells[1] / columns - cells[0] / columns;
        // Every later step must equal the first, so the letters are evenly spaced along one line.
        // A run that wraps past a row's end fails this, because its column difference jumps.
        for (std::size_t k = 1; k < cells.size(); ++k) {
            EXPECT_EQ(cells[k] % columns - cells[k - 1] % columns, dColumn);
            EXPECT_EQ(cells[k] / columns - cells[k - 1] / columns, dRow);
        }
        // Steps of at most one in each direction keep the letters on neighbouring cells: across,
        // up or down, or diagonal.
        EXPECT_LE(std::abs(dColumn), 1);
        EXPECT_LE(std::abs(dRow), 1);
        if (pattern.required == 3) {
            EXPECT_LE(cells.back() % columns, 5) << "no CMM reaches column 6";
        }
    }
    // Counts the three-letter patterns over the whole file.
    EXPECT_EQ(threes, 48);
}

// The patterns a computer piece dropped into `column` would hit.
std::vector<std::string> hits(const Cells& board, int column) {
    // The drop lands at the column's fill height.
    const int dropCell = cellIndex(column, fillHeight(board, column));
    std::string trial = positionString(board);
    // The position after the drop. patternHits receives both positions and the drop cell.
    trial[dropCell] = 'C';
    std::vector<std::string> hit;
    for (const std::string& line : patternLines()) {
        const Pattern pattern = parsePattern(line);
        if (patternHits(pattern, positionString(board), trial, dropCell)) {
            std::string letters;
            // The non-'x' letters in cell order, for example "CMM".
            for (const char c : pattern.cells) {
                if (c != 'x') letters += c;
            }
            hit.push_back(letters);
        }
    }
    return hit;
}

// An empty board with Cell::Mensch on each given cell.
Cells humanPieces(std::initializer_list<int> cells) {
    Cells board = emptyBoard();
    for (const int cell : cells) board[cell] = Cell::Mensch;
    return board;
}

TEST(PatternHits, DropOnThreeHumanPiecesInAColumn) {
    EXPECT_EQ(hits(humanPieces({2, 9, 16}), 2), std::vector<std::string>{"MMMC"});
}

TEST(PatternHits, DropLeftOfHumanPiecesInARow) {
    // The same row matches both a three-letter and a four-letter pattern, listed in file order.
    EXPECT_EQ(hits(humanPieces({1, 2, 3}), 0), (std::vector<std::string>{"CMM", "CMMM"}));
    EXPECT_EQ(hits(humanPieces({1, 2}), 0), (std::vector<std::string>{"CMM", "CMMo"}));
    // No three-letter pattern starts in column 4.
    EXPECT_TRUE(hits(humanPieces({5, 6}), 4).empty());
}

TEST(PatternHits, NeedTheComputerPieceOnTheDropCell) {
    // The letters of "CMM" are all in the trial position, but its "C" is not the dropped piece.
    Cells board = humanPieces({1, 2});
    // The 'C' already on cell 0 does not count; only the dropped piece can be the pattern's 'C'.
    board[0] = Cell::Computer;
    EXPECT_TRUE(hits(board, 5).empty());
}

}  // namespace
}  // namespace steinfall

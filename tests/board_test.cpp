/*
 * Checks the board's cell numbering, its 42-character position text, fill heights, the side swap,
 * the drawing grid and the spoken description. Cells run seven to a row from the bottom row up, so
 * cells 6 and 13 both lie in column 6. boardWith places pieces by cell index on an empty board,
 * and each test compares the texts and numbers derived from that board.
 */
#include "board/Board.h"

#include <gtest/gtest.h>

#include "board/BoardDescription.h"
#include "board/BoardDrawing.h"

namespace steinfall {
namespace {

// A cell given twice keeps its last piece.
Cells boardWith(std::initializer_list<std::pair<int, Cell>> pieces) {
    Cells cells = emptyBoard();
    for (const auto& [cell, piece] : pieces) cells[cell] = piece;
    return cells;
}

TEST(Board, EmptyBoardIsAllEmptyWithNoHeight) {
    const Cells cells = emptyBoard();
    EXPECT_EQ(positionString(cells), std::string(42, 'o'));
    for (int column = 0; column < columns; ++column) EXPECT_EQ(fillHeight(cells, column), 0);
}

TEST(Board, PositionStringPutsCellZeroFirstAndRowsBottomUp) {
    // Column 6 twice: cells 6 and 13, characters 7 and 14.
    const Cells cells = boardWith({{6, Cell::Mensch}, {13, Cell::Computer}, {3, Cell::Computer}});
    const std::string position = positionString(cells);
    // Cell 3 becomes 'C' at character 4, cell 6 becomes 'M' at character 7, and cell 13 closes the
    // second group of seven.
    EXPECT_EQ(position,
              "oooCooM"
              "ooooooC" +
                  std::string(28, 'o'));
    EXPECT_EQ(fillHeight(cells, 6), 2);
    EXPECT_EQ(fillHeight(cells, 3), 1);
}

TEST(Board, ColumnWithSixPiecesIsFull) {
    Cells cells = emptyBoard();
    for (int row = 0; row < rows; ++row) cells[cellIndex(4, row)] = Cell::Computer;
    EXPECT_EQ(fillHeight(cells, 4), 6);
    EXPECT_TRUE(isFull(cells, 4));
    EXPECT_FALSE(isFull(cells, 3));
}

TEST(Board, RowGroupsAreSevenCharactersBottomRowFirst) {
    std::string position;
    for (char row = 'a'; row < 'a' + rows; ++row) position += std::string(7, row);
    EXPECT_EQ(rowGroups(position)[0], "aaaaaaa");
    EXPECT_EQ(rowGroups(position)[5], "fffffff");
    // A text shorter than a row gives one short group and empty groups after it.
    EXPECT_EQ(rowGroups("abc")[0], "abc");
    EXPECT_EQ(rowGroups("abc")[3], "");
}

TEST(Board, SwappingSidesExchangesOnlyPieces) {
    // Only C and M trade places; 'o' and 'x' stay as they are.
    EXPECT_EQ(swapSides("CMoxCM"), "MCoxMC");
}

TEST(Board, HoleCentresLieOnTheBoardGrid) {
    // Holes are 675 apart behind a margin of 600, and row 0 lies lowest: its y is 675 * 5 + 600 =
    // 3975, and column 4 has x = 600 + 4 * 675 = 3300.
    EXPECT_EQ(holeCentre(0, 0).x, 600);
    EXPECT_EQ(holeCentre(0, 0).y, 675 * 5 + 600);
    EXPECT_EQ(holeCentre(4, 5).x, 3300);
    EXPECT_EQ(holeCentre(4, 5).y, 600);
}

// What a screen reader hears of the board: rows from the bottom up to the highest piece.
TEST(Board, DescriptionReadsThePiecesRowByRowFromTheBottom) {
    const struct {
        const char* board;
        Cells cells;
        const char* described;
    } cases[] = {
        {"empty", emptyBoard(), "Das Brett ist leer."},
        {"one piece", boardWith({{3, Cell::Computer}}),
         "Reihe 1 (unten): Spalte 3 Computer. Darüber ist alles leer."},
        {"two rows", boardWith({{0, Cell::Mensch}, {6, Cell::Computer}, {7, Cell::Computer}}),
         "Reihe 1 (unten): Spalte 0 Spieler, Spalte 6 Computer. Reihe 2: Spalte 0 Computer. "
         "Darüber ist alles leer."},
    };
    for (const auto& [board, cells, described] : cases) {
        SCOPED_TRACE(board);
        EXPECT_EQ(describeBoard(cells), described);
    }
    // A full column reaches the top row, and nothing lies above it.
    Cells fullColumn = emptyBoard();
    for (int row = 0; row < rows; ++row) fullColumn[cellIndex(5, row)] = Cell::Mensch;
    const std::string described = describeBoard(fullColumn);
    EXPECT_TRUE(described.ends_with("Reihe 6: Spalte 5 Spieler.")) << described;
}

}  // namespace
}  // namespace steinfall

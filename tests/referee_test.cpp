// The referee and the opponents of the self-play runs: a wrong rule here would make the learning
// figures lie.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Opponent.h"
#include "RefereeBoard.h"

namespace steinfall {
namespace {

// A board from its picture, top row first: "C" computer, "O" opponent, "." empty.
RefereeBoard boardFrom(const std::vector<std::string>& picture) {
    RefereeBoard board;
    // Rows are walked from the last picture line, the bottom row, upwards, so that in each column
    // the drops come in the order the pieces fell.
    for (auto row = picture.rbegin(); row != picture.rend(); ++row) {
        for (int column = 0; column < RefereeBoard::columns; ++column) {
            const char cell = (*row)[column];
            // Only '.' leaves a cell empty: 'C' becomes the computer's piece, and any other
            // character the opponent's.
            if (cell != '.') board.drop(column, cell == 'C' ? Piece::Computer : Piece::Opponent);
        }
    }
    return board;
}

TEST(RefereeTest, JudgesFourInARowColumnAndBothDiagonalsAndAFullBoard) {
    struct Case {
        const char* name;
        std::vector<std::string> picture;
        std::optional<Result> outcome;
    };
    // An empty outcome means the game goes on. The last two cases differ only in the bottom row:
    // "CCCCOCO" holds four computer pieces in a row, so the full board must be judged a win, not a
    // draw.
    const std::vector<Case> cases = {
        {"empty", {"......."}, std::nullopt},
        {"row", {"..CCCC."}, Result::ComputerWins},
        {"three and a gap", {"CCC.C.."}, std::nullopt},
        {"no wrap into the next row", {"C......", "....CCC"}, std::nullopt},
        {"column", {"......O", "......O", "......O", "......O"}, Result::HumanWins},
        {"rising diagonal", {"...C...", "..CO...", ".COO...", "COOC..."}, Result::ComputerWins},
        {"falling diagonal", {"O......", "CO.....", "COO....", "CCCO..."}, Result::HumanWins},
        {"full without four",
         {"OOCCOOC", "CCOOCCO", "OOCCOOC", "CCOOCCO", "OOCCOOC", "CCOOCCO"},
         Result::Draw},
        {"a full board with four is a win",
         {"OOCCOOC", "CCOOCCO", "OOCCOOC", "CCOOCCO", "OOCCOOC", "CCCCOCO"},
         Result::ComputerWins},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Each picture is rebuilt by boardFrom for its case, so no case sees the pieces of
        // another.
        EXPECT_EQ(judge(boardFrom(test.picture)), test.outcome);
    }
}

TEST(RefereeTest, TheLookaheadWinsBeforeItBlocksAndBlocksBeforeItPlaysQuietly) {
    struct Case {
        const char* name;
        OpponentStyle style;
        std::vector<std::string> picture;
        int column;
    };
    // In the first case both sides have three in a column; the expected column 0 completes the
    // opponent's own four rather than blocking the computer's column 6. In the last case column 3
    // is full, and of the equally near columns 2 and 4 the expected answer is 2.
    const std::vector<Case> cases = {
        {"wins rather than blocks", fixedLookahead(), {"O.....C", "O.....C", "O.....C"}, 0},
        {"blocks the computer's row", lookahead(), {".OCCC.."}, 5},
        {"blocks the computer's diagonal", lookahead(), {"..CO...", ".COO...", "COOC..."}, 3},
        {"fixed: the centre first", fixedLookahead(), {"......."}, 3},
        {"fixed: then nearest the centre",
         fixedLookahead(),
         {"...C...", "...O...", "...C...", "...O...", "...C...", "...O..."},
         2},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Twenty seeds must all give the same column, so in these positions the choice must not
        // depend on the random numbers.
        for (std::uint32_t seed = 0; seed < 20; ++seed) {
            Opponent opponent(test.style, seed);
            EXPECT_EQ(opponent.chooseColumn(boardFrom(test.picture)), test.column);
        }
    }
}

TEST(RefereeTest, RandomMovesSpreadOverTheOpenColumnsOnly) {
    // Columns 0 and 6 are filled to all six rows, and columns 1 to 5 are empty.
    const RefereeBoard board =
        boardFrom({"C.....O", "O.....C", "C.....O", "O.....C", "C.....O", "O.....C"});
    for (const OpponentStyle& style : {randomMover(), fixedLookaheadWithNoise(100)}) {
        SCOPED_TRACE(style.name);
        Opponent opponent(style, 1);
        std::vector<int> chosen(RefereeBoard::columns);
        // The board never changes, so every one of the 500 choices is drawn from the same five
        // open columns, about 100 each if spread evenly; each must get more than 50, and the two
        // full columns none.
        for (int move = 0; move < 500; ++move) ++chosen[opponent.chooseColumn(board)];
        EXPECT_EQ(chosen[0] + chosen[6], 0);
        for (int column = 1; column <= 5; ++column) EXPECT_GT(chosen[column], 50) << column;
    }
}

}  // namespace
}  // namespace steinfall

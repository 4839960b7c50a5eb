/*
 * Checks that MoveScoring, fed every pattern line and memory line once and then finished with a
 * starting lowest value, gives the same column scores, final lowest value and records, in the same
 * order, as the plain column-by-column scoring written here. A fixed-seed random search compares
 * the two on 300 scenes at three starting lowest values. Two small cases pin down memory matches
 * in both directions and what full columns score.
 */
#include <gtest/gtest.h>

#include <random>

#include "board/Board.h"
#include "files/MemoryLine.h"
#include "player/MoveScoring.h"
#include "player/Patterns.h"

namespace steinfall {
namespace {

// The scoring as a person would carry it out: column after column, each reading the whole pattern
// list and the whole memory.
ScoringOutcome scoreColumnByColumn(const Cells& board, const std::vector<std::string>& patterns,
                                   const std::vector<std::string>& memory, double lowest) {
    ScoringOutcome outcome;
    const std::string before = positionString(board);
    for (int column = 0; column < columns; ++column) {
        const int height = fillHeight(board, column);
        // A full column scores the lowest value as it stands after the columns to its left, since
        // their memory matches may already have lowered it.
        if (height == rows) {
            outcome.scores[column] = lowest;
            continue;
        }
        // The trial board drops a computer piece on the lowest free cell of the column.
        Cells trialBoard = board;
        const int dropCell = cellIndex(column, height);
        trialBoard[dropCell] = Cell::Computer;
        const std::string trial = positionString(trialBoard);
        double score = 0;
        for (const std::string& line : patterns) {
            const Pattern pattern = parsePattern(line);
            if (patternHits(pattern, before, trial, dropCell)) {
                score += 10;
                outcome.records.push_back({RecordKind::PatternHit, std::string(pattern.cells)});
            }
        }
        for (const std::string& text : memory) {
            // The checks below read characters 1 to 42 of a line as the position; the first
            // character is the leading mark that memoryLine writes.
            if (text.size() < 43) continue;  // holds no position
            const MemoryLine line{text};
            const std::string stored = text.substr(1, 42);
            const std::string swapped = swapSides(stored);
            if (trial == stored) {
                score += line.value();
                // The lowest value follows this column's running score after each match, not the
                // line's value alone: a column at 10 from a pattern hit, then matching a line
                // worth -4, offers 6.
                lowest = std::min(lowest, score);
                outcome.records.push_back({RecordKind::OwnMaster, stored});
            }
            if (trial == swapped) {
                // A line that matches with the sides exchanged is taken from the other side, so
                // its value counts against the computer.
                score += -line.value();
                lowest = std::min(lowest, score);
                outcome.records.push_back({RecordKind::OpponentMaster, swapped});
            }
        }
        outcome.scores[column] = score;
    }
    outcome.lowest = lowest;
    return outcome;
}

ScoringOutcome scoreInOnePass(const Cells& board, const std::vector<std::string>& patterns,
                              const std::vector<std::string>& memory, double lowest) {
    MoveScoring scoring(board, Side::Computer);
    for (const std::string& line : patterns) scoring.addPatternLine(line);
    for (const std::string& line : memory) scoring.addMemoryLine(MemoryLine{line});
    return scoring.finish(lowest);
}

void expectSameOutcome(const ScoringOutcome& actual, const ScoringOutcome& expected) {
    EXPECT_EQ(actual.scores, expected.scores);
    EXPECT_EQ(actual.lowest, expected.lowest);
    // The size is asserted first so that the loop below cannot read past the expected records.
    ASSERT_EQ(actual.records.size(), expected.records.size());
    for (std::size_t i = 0; i < actual.records.size(); ++i) {
        EXPECT_EQ(actual.records[i].kind, expected.records[i].kind) << "record " << i;
        EXPECT_EQ(actual.records[i].text, expected.records[i].text) << "record " << i;
    }
}

// A random game position, and a memory that holds many of its trial positions, directly and with
// the sides exchanged, next to unrelated, short and repeated lines.
struct Scene {
    Cells board = emptyBoard();
    std::vector<std::string> memory;
};

Scene randomScene(std::mt19937& random) {
    Scene scene;
    // At most 41 pieces leave at least one cell free, so picking again on a full column always
    // ends; pieces alternate, starting with Mensch.
    const int pieces = std::uniform_int_distribution<int>(0, 41)(random);
    for (int placed = 0; placed < pieces;) {
        const int column = std::uniform_int_distribution<int>(0, 6)(random);
        if (isFull(scene.board, column)) continue;
        scene.board[cellIndex(column, fillHeight(scene.board, column))] =
            placed++ % 2 ? Cell::Computer : Cell::Mensch;
    }
    std::uniform_int_distribution<int> value(-6, 6);
    std::uniform_int_distribution<int> kind(0, 5);
    for (int line = 0; line < 60; ++line) {
        const int column = std::uniform_int_distribution<int>(0, 6)(random);
        Cells stored = scene.board;
        // The stored position is the board plus one piece of either side in a random column, so it
        // may equal a trial position directly or once its sides are exchanged.
        if (!isFull(stored, column)) {
            stored[cellIndex(column, fillHeight(stored, column))] =
                kind(random) % 2 ? Cell::Computer : Cell::Mensch;
        }
        std::string position = positionString(stored);
        // Kind 0 exchanges the sides, 1 overwrites one random cell with 'M', and 2 adds a
        // 21-character line too short to hold a position; 3 to 5 keep the position as it is.
        switch (kind(random)) {
            case 0:
                position = swapSides(position);
                break;
            case 1:
                position[std::uniform_int_distribution<int>(0, 41)(random)] = 'M';
                break;
            case 2:
                scene.memory.push_back("-" + position.substr(0, 20));
                continue;
            default:
                break;
        }
        scene.memory.push_back(
            memoryLine('-', position, value(random) + (kind(random) == 0 ? 0.5 : 0)));
        if (kind(random) == 0) scene.memory.push_back(scene.memory.back());
    }
    return scene;
}

TEST(MoveScoring, OnePassScoresExactlyAsColumnByColumn) {
    std::mt19937 random(20261213);
    const std::vector<std::string> patterns = patternLines();
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        const Scene scene = randomScene(random);
        // Starting lowest values below, at and above zero.
        for (const double lowest : {0.0, -3.0, 2.0}) {
            expectSameOutcome(scoreInOnePass(scene.board, patterns, scene.memory, lowest),
                              scoreColumnByColumn(scene.board, patterns, scene.memory, lowest));
        }
    }
}

TEST(MoveScoring, MemoryMatchesAddOwnValuesAndSubtractExchangedOnes) {
    const Cells board = emptyBoard();
    const std::string own = "ooC" + std::string(39, 'o');          // computer piece in column 2
    const std::string exchanged = "ooooM" + std::string(37, 'o');  // column 4, sides exchanged
    // The line marked 'C' with value 0 matches the same trial as the first, giving three records;
    // "short" and the empty line hold no position and count nowhere.
    const std::vector<std::string> memory = {
        memoryLine('-', own, 3),
        memoryLine('C', own, 0),
        memoryLine('-', exchanged, 5),
        "short",
        "",
    };
    // With no pattern lines, only memory matches score.
    const ScoringOutcome outcome = scoreInOnePass(board, {}, memory, 0);
    EXPECT_EQ(outcome.scores, (std::array<double, columns>{0, 0, 3, 0, -5, 0, 0}));
    EXPECT_EQ(outcome.lowest, -5);
    ASSERT_EQ(outcome.records.size(), 3u);
    EXPECT_EQ(outcome.records[1].kind, RecordKind::OwnMaster) << "a value of 0 still counts";
    EXPECT_EQ(outcome.records[2].kind, RecordKind::OpponentMaster);
    EXPECT_EQ(outcome.records[2].text, swapSides(exchanged));
}

TEST(MoveScoring, FullColumnsScoreTheLowestValueAsItStandsThen) {
    Cells board = emptyBoard();
    // Columns 1 and 6 are filled to the top.
    for (int row = 0; row < rows; ++row) {
        board[cellIndex(1, row)] = Cell::Mensch;
        board[cellIndex(6, row)] = Cell::Mensch;
    }
    Cells trial = board;
    trial[cellIndex(0, 0)] = Cell::Computer;
    // The line matches a computer piece dropped in column 0; its -4 lowers the starting -1 before
    // columns 1 and 6 are scored.
    const ScoringOutcome outcome =
        scoreInOnePass(board, {}, {memoryLine('-', positionString(trial), -4)}, -1);
    EXPECT_EQ(outcome.scores[1], -4) << "column 1 comes after column 0 lowered the value";
    EXPECT_EQ(outcome.scores[6], -4);
    EXPECT_EQ(outcome.lowest, -4);
}

}  // namespace
}  // namespace steinfall

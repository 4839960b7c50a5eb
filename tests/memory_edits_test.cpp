/*
 * Tests the two line edits, GameMerge and GoodMoveReward. GameMerge is built from a game's entries
 * and a score, and GoodMoveReward from one position. Each test passes stored lines through
 * replacementFor, which returns the new text or nullopt to keep the line as it is. linesToAppend
 * then gives what no stored line held.
 */
#include <gtest/gtest.h>

#include "memory/MemoryEdits.h"

namespace steinfall {
namespace {

// Builds a 42-character position: 41 of one fill and a last character, so positions differ by fill
// alone.
std::string position(char fill, char last = 'o') {
    return std::string(41, fill) + last;
}

TEST(GameMerge, MovesKnownPositionsAndAddsNewOnesInMoveOrder) {
    std::vector<std::string> entries = {
        memoryLine('-', position('a'), -1),
        memoryLine('-', position('b'), -1),
        memoryLine('M', position('c'), -1),
    };
    // The merge adds its score to the stored value of each known position: b holds 3, and with -1
    // it becomes 2.
    GameMerge merge(entries, -1);
    const std::string knownB = memoryLine('C', position('b'), 3);
    EXPECT_EQ(merge.replacementFor(MemoryLine{knownB}), memoryLine('C', position('b'), 2))
        << "the stored first character stays";
    EXPECT_EQ(merge.replacementFor(MemoryLine{knownB}), std::nullopt)
        << "a position held twice: only its first line moves";
    // A position that no entry holds is left as it is.
    EXPECT_EQ(merge.replacementFor(MemoryLine{"-" + position('z') + " 4"}), std::nullopt);
    // A line too short to hold a position is left as it is.
    EXPECT_EQ(merge.replacementFor(MemoryLine{"-abc"}), std::nullopt);
    // Entries no line matched are added in their own order, each with its own first character and
    // value.
    EXPECT_EQ(merge.linesToAppend(),
              (std::vector<std::string>{memoryLine('-', position('a'), -1),
                                        memoryLine('M', position('c'), -1)}));
    EXPECT_TRUE(entries[1].empty()) << "a found entry is emptied";
}

// Value texts the game could not have written, each read as another number than it says, and
// numbers too large or too long for a double: the line is found and counts, but keeps its text.
TEST(MemoryEdits, ALineTheGameCouldNotHaveWrittenCountsButKeepsItsText) {
    for (const std::string& value :
         {std::string("\t5"), std::string(" 1,5"), std::string(" 7e3"), std::string(" 0x10"),
          std::string(" 5 Kommentar"), std::string("   2.5"), std::string(""),
          " 3" + std::string(70'000, '9'), std::string(" 12345678901234567")}) {
        SCOPED_TRACE(value.substr(0, 30));
        const std::string stored = "C" + position('a') + value;
        std::vector<std::string> entries = {memoryLine('-', position('a'), 1)};
        GameMerge merge(entries, 1);
        EXPECT_EQ(merge.replacementFor(MemoryLine{stored}), std::nullopt);
        EXPECT_TRUE(merge.linesToAppend().empty()) << "the position is in the memory";

        GoodMoveReward reward(position('a'));
        EXPECT_EQ(reward.replacementFor(MemoryLine{stored}), std::nullopt);
        EXPECT_EQ(reward.replacementFor(MemoryLine{memoryLine('-', position('a'), 9)}),
                  memoryLine('-', position('a'), 6))
            << "the second line of the position";
        EXPECT_TRUE(reward.linesToAppend().empty());
    }
    std::vector<std::string> entries = {memoryLine('-', position('a'), 1)};
    // A value in the game's own form, one space then the number, is scored: 2.5 plus 1 gives 3.5.
    EXPECT_EQ(GameMerge(entries, 1).replacementFor(MemoryLine{"-" + position('a') + " 2.5"}),
              "-" + position('a') + " 3.5");
}

TEST(GoodMoveReward, RewardsEveryLineOfThePositionHigherThanTheLast) {
    GoodMoveReward reward(position('p'));
    // The first line of the position becomes 4 whatever it held, -3 here; a later line becomes 6,
    // as 7 does below.
    EXPECT_EQ(reward.replacementFor(MemoryLine{memoryLine('C', position('p'), -3)}),
              memoryLine('C', position('p'), 4));
    EXPECT_EQ(reward.replacementFor(MemoryLine{memoryLine('-', position('q'), 7)}), std::nullopt);
    EXPECT_EQ(reward.replacementFor(MemoryLine{memoryLine('-', position('p'), 7)}),
              memoryLine('-', position('p'), 6));
    EXPECT_TRUE(reward.linesToAppend().empty());
}

TEST(GoodMoveReward, AddsAnUnknownPositionWithTwo) {
    GoodMoveReward reward(position('p'));
    // An empty line holds no position, so the rewarded position is added as new with the value 2.
    EXPECT_EQ(reward.replacementFor(MemoryLine{""}), std::nullopt);
    EXPECT_EQ(reward.linesToAppend(), std::vector<std::string>{"-" + position('p') + " 2"});
}

}  // namespace
}  // namespace steinfall

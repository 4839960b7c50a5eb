#include <gtest/gtest.h>

#include "memory/MemoryEdits.h"

namespace steinfall {
namespace {

std::string position(char fill, char last = 'o') {
    return std::string(41, fill) + last;
}

TEST(GameMerge, MovesKnownPositionsAndAddsNewOnesInMoveOrder) {
    std::vector<std::string> entries = {
        memoryLine('-', position('a'), -1),
        memoryLine('-', position('b'), -1),
        memoryLine('M', position('c'), -1),
    };
    GameMerge merge(entries, -1);
    const std::string knownB = memoryLine('C', position('b'), 3);
    EXPECT_EQ(merge.replacementFor(MemoryLine{knownB}), memoryLine('C', position('b'), 2))
        << "the stored first character stays";
    EXPECT_EQ(merge.replacementFor(MemoryLine{knownB}), std::nullopt)
        << "a position held twice: only its first line moves";
    EXPECT_EQ(merge.replacementFor(MemoryLine{"-" + position('z') + " 4"}), std::nullopt);
    EXPECT_EQ(merge.replacementFor(MemoryLine{"-abc"}), std::nullopt);
    EXPECT_EQ(merge.linesToAppend(),
              (std::vector<std::string>{memoryLine('-', position('a'), -1),
                                        memoryLine('M', position('c'), -1)}));
    EXPECT_TRUE(entries[1].empty()) << "a found entry is emptied";
}

TEST(GameMerge, ReadsValuesAsNumbers) {
    std::vector<std::string> entries = {memoryLine('-', position('a'), 1)};
    GameMerge merge(entries, 1);
    EXPECT_EQ(merge.replacementFor(MemoryLine{"-" + position('a') + "   2.5 extra"}),
              "-" + position('a') + " 3.5");
    EXPECT_EQ(GameMerge(entries, 1).replacementFor(MemoryLine{"-" + position('a')}), std::nullopt)
        << "the entry was emptied by the first merge";
}

// "3" and 70,000 nines is too large for a number, and the others have more digits than a number
// holds: each would come back as another value.
TEST(MemoryEdits, ALineWhoseValueCannotBeReadExactlyKeepsItsValue) {
    for (const std::string& value :
         {" 3" + std::string(70'000, '9'), std::string(" 12345678901234567"),
          std::string("-0.1000000000000000000001")}) {
        SCOPED_TRACE(value.substr(0, 30));
        const std::string stored = "C" + position('a') + value;
        std::vector<std::string> entries = {memoryLine('-', position('a'), 1)};
        GameMerge merge(entries, 1);
        EXPECT_EQ(merge.replacementFor(MemoryLine{stored}), std::nullopt);
        EXPECT_TRUE(merge.linesToAppend().empty()) << "the position is in the memory";

        GoodMoveReward reward(position('a'));
        EXPECT_EQ(reward.replacementFor(MemoryLine{stored}), std::nullopt);
        EXPECT_EQ(reward.replacementFor(MemoryLine{memoryLine('-', position('a'), 9)}),
                  memoryLine('-', position('a'), 4));
        EXPECT_TRUE(reward.linesToAppend().empty());
    }
}

TEST(GoodMoveReward, RewardsEveryLineOfThePositionHigherThanTheLast) {
    GoodMoveReward reward(position('p'));
    EXPECT_EQ(reward.replacementFor(MemoryLine{memoryLine('C', position('p'), -3)}),
              memoryLine('C', position('p'), 4));
    EXPECT_EQ(reward.replacementFor(MemoryLine{memoryLine('-', position('q'), 7)}), std::nullopt);
    EXPECT_EQ(reward.replacementFor(MemoryLine{memoryLine('-', position('p'), 7)}),
              memoryLine('-', position('p'), 6));
    EXPECT_TRUE(reward.linesToAppend().empty());
}

TEST(GoodMoveReward, AddsAnUnknownPositionWithTwo) {
    GoodMoveReward reward(position('p'));
    EXPECT_EQ(reward.replacementFor(MemoryLine{""}), std::nullopt);
    EXPECT_EQ(reward.linesToAppend(), std::vector<std::string>{"-" + position('p') + " 2"});
}

}  // namespace
}  // namespace steinfall

#include <gtest/gtest.h>

#include <deque>

#include "platform/Random.h"
#include "player/ColumnChoice.h"

namespace steinfall {
namespace {

// Hands out the numbers a test lists, then keeps giving the last one.
class ListedRandom final : public RandomSource {
public:
    explicit ListedRandom(std::deque<double> numbers) : numbers_(std::move(numbers)) {}
    void seed(std::uint32_t) override {}
    double next() override {
        ++draws;
        const double number = numbers_.front();
        if (numbers_.size() > 1) numbers_.pop_front();
        return number;
    }
    int draws = 0;

private:
    std::deque<double> numbers_;
};

// r such that the whole part of 7 * r is the column.
double drawFor(int column) {
    return (column + 0.5) / 7;
}

constexpr OpenColumns allOpen = {true, true, true, true, true, true, true};

TEST(RolledMove, TakesTheFirstDrawInTheFirstSixMoves) {
    const ColumnScores negative = {-1, -1, -1, -1, -1, -1, -1};
    for (const int moves : {0, 5}) {
        ListedRandom random({drawFor(3)});
        EXPECT_EQ(rollColumn(random, negative, moves, allOpen), 3);
        EXPECT_EQ(random.draws, 1);
    }
    ColumnScores scores = negative;
    scores[5] = 0;
    ListedRandom random({drawFor(3), drawFor(5)});
    EXPECT_EQ(rollColumn(random, scores, 6, allOpen), 5) << "from move 6 on the score counts";
}

TEST(RolledMove, RejectsFullColumnsAndNegativeScoresUntilTheThousandthDraw) {
    OpenColumns open = allOpen;
    open[2] = false;
    ColumnScores scores{};
    scores[4] = -2;
    std::deque<double> draws(1000, drawFor(4));  // draws 1 to 1000: negative score
    draws.push_back(drawFor(2));                 // draw 1001: full column, still rejected
    draws.push_back(drawFor(4));                 // draw 1002: taken, the score no longer counts
    ListedRandom random(draws);
    EXPECT_EQ(rollColumn(random, scores, 10, open), 4);
    EXPECT_EQ(random.draws, 1002);
}

TEST(ComputedChoice, TiesGoToTheColumnVisitedLast) {
    const struct {
        ColumnScores scores;
        int start;
        int chosen;
    } cases[] = {
        {{0, 0, 0, 0, 0, 0, 0}, 3, 2},  // all equal: r + 6
        {{0, 0, 0, 0, 0, 0, 0}, 0, 6},
        {{1, 5, 3, 5, 1, 1, 1}, 2, 1},  // the 5s are visited as 3, then 1
        {{1, 5, 3, 5, 1, 1, 1}, 0, 3},
        {{-2, -1, -3, -1, -2, -2, -2}, 4, 4},  // all below the lowest value: stays at r
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        ColumnScores scores = c.scores;
        EXPECT_EQ(chooseColumn(scores, 0, c.start, allOpen), c.chosen);
    }
}

TEST(ComputedChoice, NeverEndsOnAFullColumn) {
    OpenColumns open = allOpen;
    open[2] = open[5] = false;
    // All at the lowest value 0: the rule would end on column 2 (visited last from 3); the open
    // column it visits last is 1.
    ColumnScores scores = {0, 0, 7, 0, 0, 7, 0};
    EXPECT_EQ(chooseColumn(scores, 0, 3, open), 1);
    EXPECT_EQ(scores[2], 0) << "a full column takes the lowest value";
    EXPECT_EQ(scores[5], 0);

    // Every open column below the lowest value, start on a full column: the best open one wins.
    ColumnScores below = {-3, -1, 0, -2, -5, 0, -4};
    EXPECT_EQ(chooseColumn(below, 1, 5, open), 1);
}

}  // namespace
}  // namespace steinfall

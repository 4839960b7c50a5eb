#pragma once

#include <array>

#include "board/Board.h"

namespace steinfall {

class RandomSource;

using OpenColumns = std::array<bool, columns>;
using ColumnScores = std::array<double, columns>;

// The rolled move: columns are drawn until one is accepted. In the first six moves of a game any
// column is; later only an open one whose last computed score is not negative, and from the
// 1001st draw on any open one. Needs an open column.
int rollColumn(RandomSource& random, const ColumnScores& scores, int movesMade,
               const OpenColumns& open);

// The computed move's pick, visiting the columns from `start` upwards with wrap-around: the
// highest score wins, ties going to the column visited last; full columns take the score `lowest`,
// which is also where the best score starts. Where that rule would end on a full column, the
// same rule among the open columns alone decides. Needs an open column.
int chooseColumn(ColumnScores& scores, double lowest, int start, const OpenColumns& open);

}  // namespace steinfall

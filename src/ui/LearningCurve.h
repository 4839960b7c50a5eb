#pragma once

#include "files/GameTally.h"
#include "ui/Drawing.h"

namespace steinfall {

// The computer's share of wins per block of games against the computer, oldest at the left, as
// a line over a scale of 0 to 100 % with a mark at 50 %, and the days some blocks began beneath.
// Before the first block is complete, the scale alone, with a word on when the line begins.
Drawing learningCurveDrawing(const GameTally& games);

}  // namespace steinfall

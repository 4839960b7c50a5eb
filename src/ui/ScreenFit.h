#pragma once

#include <vector>

namespace steinfall {

// A rectangle on the screen in pixels; right and bottom lie just outside it.
struct ScreenRect {
    int left, top, right, bottom;
};

struct ScreenPoint {
    int x, y;
};

// Where a window whose frame is this wide and high goes so that all of it lies in the available
// area of one screen. A place that already fits is kept as it is; any other is moved the shortest
// way into the screen the window overlaps most, or the nearest one when it overlaps none. A
// window larger than the area keeps its top left corner inside it.
ScreenPoint fittedPosition(ScreenPoint wanted, int width, int height,
                           const std::vector<ScreenRect>& availableAreas);

// How far a window beside the game's keeps from it, in twips.
inline constexpr int besideGapTwips = 120;

// Where a second window goes beside a window's frame, `gap` apart and level with its top: to its
// right, or where that leaves the screen, to its left; where neither fits, as much to the right as
// the screen allows.
ScreenPoint besidePosition(ScreenRect window, int width, int height, int gap,
                           const std::vector<ScreenRect>& availableAreas);

}  // namespace steinfall

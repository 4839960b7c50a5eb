#pragma once

#include "board/Board.h"

namespace steinfall {

// Where the board lies on the drawing surface, in twips from its top left corner.
struct Point {
    int x, y;
};

inline constexpr int holeRadius = 200;
inline constexpr int holeSpacing = 675;
inline constexpr Point boardTopLeft = {250, 250};
inline constexpr Point boardBottomRight = {5000, 4350};

// The centre of the hole, or piece, of a cell; row 0 is at the bottom.
constexpr Point holeCentre(int column, int row) {
    return {holeSpacing * column + 600, holeSpacing * (rows - 1 - row) + 600};
}

}  // namespace steinfall

#pragma once

#include <array>

#include "ui/Colour.h"

namespace steinfall {

// The sizes the game draws its icon at, in pixels; the window's own is 32 x 32.
inline constexpr std::array<int, 7> gameIconSizes = {16, 22, 32, 48, 64, 128, 256};

// The game's icon in the palette colours: a blue frame around a board of 7 x 6 white cells
// divided by red lines. Every size is drawn anew in whole pixels, never scaled; this is the
// colour of one pixel of the icon of that size.
Colour gameIconColourAt(int x, int y, int size);

}  // namespace steinfall

#pragma once

#include <array>

class QImage;

namespace steinfall {

// The sizes of the icon theme the game draws its icon at, in pixels.
inline constexpr std::array<int, 7> gameIconSizes = {16, 22, 32, 48, 64, 128, 256};

// The game's icon in the 16 palette colours: a blue frame around a board of 7 x 6 white cells
// divided by red lines. The window's own is 32 x 32; every other size is drawn anew in whole
// pixels, never scaled.
QImage gameIcon(int size = 32);

}  // namespace steinfall

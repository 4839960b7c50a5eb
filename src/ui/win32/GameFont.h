#pragma once

#include <windows.h>

namespace steinfall {

// The font of every caption and text the game shows, at these dots per inch. The caller deletes
// it.
HFONT createGameFont(int dotsPerInch);

}  // namespace steinfall

#pragma once

#include <windows.h>

namespace steinfall {

// The margins and the button of the game's own dialog windows, the help and the record, in pixels
// at 96 dots per inch.
inline constexpr int dialogMargin = 8;
inline constexpr SIZE dialogButtonSize{88, 26};

}  // namespace steinfall

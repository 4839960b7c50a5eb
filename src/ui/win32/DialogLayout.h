#pragma once

#include <string>
#include <string_view>

#include <windows.h>

namespace steinfall {

// The margins and the button of the game's own dialog windows, the help and the record, in pixels
// at 96 dots per inch, and the text their edit controls show.
inline constexpr int dialogMargin = 8;
inline constexpr SIZE dialogButtonSize{88, 26};

// A text for an edit control, which breaks lines at a carriage return and a line feed only.
std::wstring editControlText(std::string_view text);

}  // namespace steinfall

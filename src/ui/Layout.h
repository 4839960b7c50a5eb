#pragma once

#include <array>
#include <string_view>

#include "ui/Control.h"

namespace steinfall {

enum class Alignment { Centred, Left };

// One control as the window lays it out before start-up changes anything. Twips, relative to the
// window's inner area.
struct ControlLayout {
    Control control;
    std::string_view caption;
    int left, top, width, height;
    bool shown;
    Alignment alignment;
};

inline constexpr int innerWidthTwips = 6930;
inline constexpr int innerHeightTwips = 5685;

// The window's first title; start-up replaces it at once.
inline constexpr std::string_view initialTitle = "Form1";

extern const std::array<ControlLayout, 21> initialLayout;

}  // namespace steinfall

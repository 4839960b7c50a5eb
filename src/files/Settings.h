#pragma once

#include <array>
#include <span>
#include <string>

#include "files/LineReader.h"

namespace steinfall {

// "Quarlik.cfg": a title, a separator, the window's left and top edges in twips, and the states
// of the three switches, each number as a number item.
struct Settings {
    double left = 0;
    double top = 0;
    std::array<int, 3> switches{};
};

inline constexpr int settingsLines = 7;
// Seven short lines: whatever lies beyond the first few kilobytes is not settings.
inline constexpr LineReader::Limits settingsLimits{.bytes = 4096};

std::string settingsText(const Settings& settings);

// Reads the first seven lines; a missing line reads as one without a number, which gives 0.
Settings parseSettings(std::span<const std::string> lines);
Settings readSettings(LineReader& reader);

// The nearest whole number (a half goes to the even one); anything but 0, 1 or the grey state 2
// turns the switch off.
int switchState(double number);

}  // namespace steinfall

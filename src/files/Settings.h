#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>

#include "files/LineReader.h"
#include "files/WorkingFolder.h"

namespace steinfall {

// "Quarlik.cfg": a title, a separator, the window's left and top edges in twips, and the states
// of the three switches, each number as a number item.
struct Settings {
    double left = 0;
    double top = 0;
    std::array<int, 3> switches{};
};

inline constexpr int settingsLines = 7;
// The title and the separator may be of any length; each line is read by its first 4 KiB, which
// hold any number the game writes.
inline constexpr LineReader::Limits settingsLimits{.block = 4096, .piece = 4096};

std::string settingsText(const Settings& settings);

// Reads the first seven lines; a missing line reads as one without a number, which gives 0.
Settings parseSettings(std::span<const std::string> lines);
Settings readSettings(LineReader& reader);
// The folder's settings file. A failed read is reported, and gives no settings: none is taken
// from a file read in part.
std::optional<Settings> readSettings(WorkingFolder& folder);

// The nearest whole number (a half goes to the even one); anything but 0, 1 or the grey state 2
// turns the switch off.
int switchState(double number);

}  // namespace steinfall

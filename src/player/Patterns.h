#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace steinfall {

// The pattern file "Testbilder.txt": two header lines, then 309 pattern lines. A pattern line is
// one character per board cell ("C", "M", "o", or "x" for no condition), a blank, the number of
// cells that must agree (3 or 4) and a blank. Each pattern is the computer's new piece next to two
// or three human pieces on one row, column or diagonal.
std::vector<std::string> patternLines();
std::string patternFileText(std::string_view version);

inline constexpr int patternHeaderLines = 2;

// A line as the computed move reads it: the pattern is the first 42 characters, the required
// count the number in the last two.
struct Pattern {
    std::string_view cells;
    int required;
};
Pattern parsePattern(std::string_view line);

// Whether a trial drop into dropCell hits the pattern: its "C" lies on the drop cell, which is
// empty on the board, and exactly `required` cells of the trial position agree with it.
bool patternHits(const Pattern& pattern, std::string_view board, std::string_view trial,
                 int dropCell);

}  // namespace steinfall

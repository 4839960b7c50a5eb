#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Plan.h"

namespace steinfall {

// One Markdown table per opponent: wins, draws and losses per block in every setting, and for
// the learning computer its memory file and the time of a computed move and of a "Neustart".
std::string markdownTables(const std::vector<MatchResult>& results);

// One row per game, with a header row.
void writeCsv(const std::filesystem::path& path, const std::vector<MatchResult>& results);

}  // namespace steinfall

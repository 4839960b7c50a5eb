#pragma once

#include <filesystem>
#include <vector>

#include "Plan.h"

namespace steinfall {

// Plays every planned match in a folder of its own below root, `jobs` matches at a time, with a
// progress bar. The first fault stops every match and is thrown again as a SelfPlayFault that
// names the match and the game.
std::vector<MatchResult> playMatches(const std::vector<MatchPlan>& plans,
                                     const std::filesystem::path& root, int jobs);

}  // namespace steinfall

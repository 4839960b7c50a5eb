#pragma once

#include <string>
#include <string_view>

namespace steinfall {

// A caption with a line feed for each line break. A carriage return and a line feed side by
// side, in either order, make one line break, so the result buttons' "Computer\n\rgewinnt"
// stands on two lines without an empty one between.
std::string withLineFeeds(std::string_view caption);

}  // namespace steinfall

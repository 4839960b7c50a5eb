#pragma once

#include <string>
#include <string_view>

namespace steinfall {

// The game's texts are UTF-8; Windows speaks UTF-16 in its command line, its user interface and
// its screen-reader objects.
std::wstring wideOf(std::string_view utf8);
std::string utf8OfWide(std::wstring_view wide);

}  // namespace steinfall

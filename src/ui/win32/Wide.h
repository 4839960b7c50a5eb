#pragma once

#include <string>
#include <string_view>

namespace steinfall {

// The game's texts are UTF-8; the system's user interface speaks UTF-16.
std::wstring wideOf(std::string_view utf8);
std::string utf8OfWide(std::wstring_view wide);

}  // namespace steinfall

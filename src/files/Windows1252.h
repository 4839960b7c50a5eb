#pragma once

#include <string>
#include <string_view>

namespace steinfall {

// The game's texts and files are Windows-1252 bytes; the window and the file system speak UTF-8.
std::string windows1252ToUtf8(std::string_view text);

// Characters that Windows-1252 lacks become "?".
std::string utf8ToWindows1252(std::string_view text);

}  // namespace steinfall

#pragma once

#include <string>
#include <string_view>

namespace steinfall {

// The game's texts are UTF-8; its files are Windows-1252 bytes.
std::string windows1252ToUtf8(std::string_view text);

// Characters that Windows-1252 lacks become "?". Bytes that are not UTF-8, such as a
// Windows-1252 text read from a file, are kept as they are.
std::string utf8ToWindows1252(std::string_view text);

}  // namespace steinfall

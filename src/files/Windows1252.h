#pragma once

#include <string>
#include <string_view>

namespace steinfall {

// The game's texts are UTF-8; its files are Windows-1252 bytes.
std::string windows1252ToUtf8(std::string_view text);

// Characters that Windows-1252 lacks become "?". Bytes that are not UTF-8, such as a
// Windows-1252 text read from a file, are kept as they are.
std::string utf8ToWindows1252(std::string_view text);

// Whether a file's first line shows that the file is UTF-16, as some editors save text: a byte
// order mark in front, or a NUL in every other one of its first bytes, where UTF-16 keeps the
// high byte of a Latin letter. No Windows-1252 text of the game holds a NUL.
bool looksLikeUtf16(std::string_view firstLine);

}  // namespace steinfall

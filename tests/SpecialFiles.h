#pragma once

#include <filesystem>
#include <system_error>

namespace steinfall {

// Links, pipes and exclusively open files for the tests, where the system and its C++ library can
// make them: MinGW's library makes no links, and Windows keeps no pipes in folders. A test leaves
// out what cannot be made, and says so.
inline bool makeLink(const std::filesystem::path& target, const std::filesystem::path& at) {
    std::error_code error;
    std::filesystem::create_symlink(target, at, error);
    return !error;
}

// Whether links can be made at all, tried once in a folder of its own.
bool linksCanBeMade();

bool makePipe(const std::filesystem::path& at);

// Opens a file so that nobody else may read, write, rename or delete it while this program runs:
// false where the system has no such share modes (POSIX).
bool openExclusively(const std::filesystem::path& file);

inline constexpr const char* noLinks = "no links can be made here";
inline constexpr const char* noPipes = "no pipes can be made here";
inline constexpr const char* noShareModes = "this system lets every program open every file";

}  // namespace steinfall

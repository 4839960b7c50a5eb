#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/FileSystem.h"

namespace steinfall {

// Where the memory lives and the names of its companions: the backup that holds the old content
// while a rewrite replaces it, the mark that says which file that backup is, and the unfinished
// new content. Normally these are "Datensammlung.txt", "Datensammlung.bak",
// "Datensammlung.bak.id" and "Datensammlung.tmp" in the game's folder; when the memory file is a
// link, they lie beside the file it points to.
struct MemoryPlace {
    std::filesystem::path file;
    std::filesystem::path backup;
    std::filesystem::path backupMark;
    std::filesystem::path unfinished;
    bool exists = false;
    // A memory that can be read but not rewritten, for its own sake or for its folder's.
    bool readOnly = false;
    // Another game may be rewriting it: it is only read, and nothing beside it is touched.
    bool sharedWithAnotherGame = false;
};

// Where to find the memory, and what the player should know about it: that it is a link, that it
// cannot be rewritten, or why it cannot be used at all (no place then). An error other than a
// missing file is kept in error.
struct MemoryLocation {
    std::optional<MemoryPlace> place;
    std::string notice;
    FileError error;
};

// What stands at a name, in the words of a notice: "ein Ordner", "eine Verknüpfung", ...
std::string_view kindInWords(std::filesystem::file_type kind);

MemoryLocation locateMemory(FileSystem& fileSystem, const std::filesystem::path& memoryInFolder);

// Whether the game may create, rename and delete files in a folder: the system lets it, and the
// player has not taken the folder's write bits away, which count for root too.
bool namesMayChangeIn(FileSystem& fileSystem, const std::filesystem::path& folder);

}  // namespace steinfall

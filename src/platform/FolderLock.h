#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/FileSystem.h"

namespace steinfall {

// The file in the folder that a system which cannot lock a folder (Windows) locks in its place.
// It stays when the game ends.
inline constexpr std::string_view folderLockFile = "Quarlik.lock";

// Keeps a second game out of a folder while one plays there: a lock on the folder itself (on
// Windows on folderLockFile in it, which nobody may delete meanwhile), which no file deleted in
// it undoes and which the system releases when the game ends in any way, killed or not.
class FolderLock {
public:
    enum class Outcome { Taken, HeldByAnother, Failed };

    explicit FolderLock(FileSystem& fileSystem = FileSystem::system()) : fileSystem_(fileSystem) {}
    ~FolderLock() { release(); }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Changes nothing in the folder but for creating folderLockFile on Windows. On Failed,
    // error() tells why.
    Outcome take(const std::filesystem::path& folder);
    void release();
    bool holds(const std::filesystem::path& folder) const { return held_ && folder_ == folder; }

    FileError error() const { return error_; }

private:
    FileSystem& fileSystem_;
    std::optional<FileHandle> held_;
    std::filesystem::path folder_;
    FileError error_;
};

}  // namespace steinfall

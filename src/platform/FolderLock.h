#pragma once

#include <filesystem>

#include "platform/OpenFile.h"

namespace steinfall {

// Keeps a second game out of a folder while one plays there: the lock of the lock file, which the
// system releases when the game ends in any way, killed or not.
class FolderLock {
public:
    enum class Outcome { Taken, HeldByAnother, Failed };

    explicit FolderLock(FileSystem& fileSystem = FileSystem::system()) : fileSystem_(fileSystem) {}
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Creates the lock file when it is missing; an existing one is not changed. On Failed,
    // error() tells why.
    Outcome take(const std::filesystem::path& lockFile);
    void release() { file_.close(); }

    FileError error() const { return error_; }

private:
    FileSystem& fileSystem_;
    OpenFile file_;
    FileError error_;
};

}  // namespace steinfall

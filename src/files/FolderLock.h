#pragma once

#include <filesystem>

namespace steinfall {

// Keeps a second game out of a folder while one plays there: an flock on the lock file, which the
// system releases when the game ends in any way, killed or not.
class FolderLock {
public:
    enum class Outcome { Taken, HeldByAnother, Failed };

    FolderLock() = default;
    ~FolderLock() { release(); }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Creates the lock file when it is missing; an existing one is not changed. On Failed,
    // error() tells why.
    Outcome take(const std::filesystem::path& lockFile);
    void release();

    int error() const { return error_; }

private:
    int fd_ = -1;
    int error_ = 0;
};

}  // namespace steinfall

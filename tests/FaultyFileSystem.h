#pragma once

#include <fcntl.h>
#include <signal.h>

#include <cerrno>
#include <set>

#include "files/FileSystem.h"

namespace steinfall {

// A file system whose n-th changing call (an open for writing, a write, a force to disk, the
// close of a written file, a truncation, a change of mode, a rename or a delete) fails with an
// error, or kills the program on the spot. Reads and the opening of files to read them work.
class FaultyFileSystem final : public FileSystem {
public:
    enum class Fault { Fail, Die };

    FaultyFileSystem(long faultAt, Fault fault) : faultAt_(faultAt), fault_(fault) {}

    // Whether the fault has happened.
    bool struck() const { return calls_ >= faultAt_; }

    int open(const std::filesystem::path& path, int flags, mode_t mode) override {
        const bool writing = (flags & (O_WRONLY | O_RDWR | O_CREAT)) != 0;
        // A folder is opened to force its changes of names to the disk.
        if ((writing || (flags & O_DIRECTORY) != 0) && strike()) return -1;
        const int fd = FileSystem::open(path, flags, mode);
        if (writing && fd >= 0) written_.insert(fd);
        return fd;
    }
    ssize_t write(int fd, const void* bytes, std::size_t size) override {
        return strike() ? -1 : FileSystem::write(fd, bytes, size);
    }
    int fsync(int fd) override { return strike() ? -1 : FileSystem::fsync(fd); }
    int close(int fd) override {
        const bool changing = written_.erase(fd) > 0;
        const int closed = FileSystem::close(fd);
        // Linux closes the file even when close fails.
        return changing && strike() ? -1 : closed;
    }
    int ftruncate(int fd, off_t size) override {
        return strike() ? -1 : FileSystem::ftruncate(fd, size);
    }
    int fchmod(int fd, mode_t mode) override {
        return strike() ? -1 : FileSystem::fchmod(fd, mode);
    }
    int renameNoReplace(const std::filesystem::path& from,
                        const std::filesystem::path& to) override {
        return strike() ? -1 : FileSystem::renameNoReplace(from, to);
    }
    int rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        return strike() ? -1 : FileSystem::rename(from, to);
    }
    int unlink(const std::filesystem::path& path) override {
        return strike() ? -1 : FileSystem::unlink(path);
    }

private:
    bool strike() {
        if (++calls_ != faultAt_) return false;
        if (fault_ == Fault::Die) ::raise(SIGKILL);
        errno = EIO;
        return true;
    }

    long faultAt_;
    Fault fault_;
    long calls_ = 0;
    std::set<int> written_;
};

}  // namespace steinfall

/*
 * Each virtual call is forwarded straight to the POSIX call of its name, with paths passed as C
 * strings. Only renameNoReplace has logic of its own. The game uses the one instance that system()
 * returns.
 */
#include "files/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace steinfall {

// A function-local static: built on first use and the same object on every later call.
FileSystem& FileSystem::system() {
    static FileSystem real;
    return real;
}

int FileSystem::open(const std::filesystem::path& path, int flags, mode_t mode) {
    return ::open(path.c_str(), flags, mode);
}

ssize_t FileSystem::read(int fd, void* buffer, std::size_t size) {
    return ::read(fd, buffer, size);
}

ssize_t FileSystem::write(int fd, const void* bytes, std::size_t size) {
    return ::write(fd, bytes, size);
}

int FileSystem::fsync(int fd) {
    return ::fsync(fd);
}

int FileSystem::close(int fd) {
    return ::close(fd);
}

int FileSystem::ftruncate(int fd, off_t size) {
    return ::ftruncate(fd, size);
}

int FileSystem::fchmod(int fd, mode_t mode) {
    return ::fchmod(fd, mode);
}

int FileSystem::renameNoReplace(const std::filesystem::path& from,
                                const std::filesystem::path& to) {
    // With RENAME_NOREPLACE, the existence check and the move happen in one step, which fails with
    // EEXIST when `to` exists.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    // EINVAL (flag unsupported) and ENOSYS (call missing) fall back; any other errno is returned
    // to the caller as it is.
    if (errno != EINVAL && errno != ENOSYS) return -1;
    // A file system without an exclusive rename: only one game works in a folder, so looking
    // first is enough there.
    struct stat existing {};
    // lstat counts even a dangling symbolic link at `to` as existing, so it is not replaced.
    if (::lstat(to.c_str(), &existing) == 0) {
        errno = EEXIST;
        return -1;
    }
    return ::rename(from.c_str(), to.c_str());
}

int FileSystem::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    return ::rename(from.c_str(), to.c_str());
}

int FileSystem::unlink(const std::filesystem::path& path) {
    return ::unlink(path.c_str());
}

}  // namespace steinfall

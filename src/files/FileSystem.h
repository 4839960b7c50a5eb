#pragma once

#include <sys/types.h>

#include <cerrno>
#include <filesystem>

namespace steinfall {

// Every call the game makes that opens, reads, writes, forces, renames or deletes a file goes
// through here, so that a test can make any one of them fail, or stop the program at any one of
// them. Each behaves as the POSIX call of its name: -1 and errno on failure.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    // The real file system.
    static FileSystem& system();

    virtual int open(const std::filesystem::path& path, int flags, mode_t mode = 0);
    virtual ssize_t read(int fd, void* buffer, std::size_t size);
    virtual ssize_t write(int fd, const void* bytes, std::size_t size);
    virtual int fsync(int fd);
    virtual int close(int fd);
    virtual int ftruncate(int fd, off_t size);
    virtual int fchmod(int fd, mode_t mode);
    // Fails with EEXIST when `to` exists; never replaces a file.
    virtual int renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to);
    // Replaces `to` at once when it exists.
    virtual int rename(const std::filesystem::path& from, const std::filesystem::path& to);
    virtual int unlink(const std::filesystem::path& path);
};

// The errno a reader or writer gives for a folder, pipe, device or socket where a plain file
// belongs; no call of the game's gives it otherwise.
inline constexpr int notAPlainFile = EMEDIUMTYPE;

}  // namespace steinfall

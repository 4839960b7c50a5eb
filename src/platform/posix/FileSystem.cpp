// The file system on POSIX: descriptors, errno, and Linux's exclusive rename.

#include "platform/FileSystem.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace steinfall {

namespace {

FileError fileErrorOf(int number) {
    switch (number) {
        case 0:
            return {};
        case EACCES:
        case EPERM:
            return {FileError::NoPermission, number};
        case EROFS:
            return {FileError::ReadOnlyDisk, number};
        case ENOSPC:
        case EDQUOT:
            return {FileError::DiskFull, number};
        case ENOENT:
            return {FileError::Missing, number};
        case EEXIST:
            return {FileError::Exists, number};
        case EISDIR:
            return {FileError::Folder, number};
        case ENXIO:  // a pipe without reader, opened to write
            return {FileError::NotAPlainFile, number};
        case ESTALE:
            return {FileError::ChangedMeanwhile, number};
        case EIO:
            return {FileError::DiskError, number};
        default:
            return {FileError::Other, number};
    }
}

FileError lastError() {
    return fileErrorOf(errno);
}

FileError outcomeOf(int result) {
    return result == 0 ? FileError{} : lastError();
}

int descriptorOf(FileHandle file) {
    return static_cast<int>(file.value);
}

int flagsOf(OpenMode mode) {
    switch (mode) {
        case OpenMode::Read:
            return O_RDONLY | O_CLOEXEC | O_NONBLOCK;
        case OpenMode::Append:
            return O_WRONLY | O_APPEND | O_CLOEXEC | O_NONBLOCK;
        case OpenMode::Create:
            return O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC;
        case OpenMode::CreateToAppend:
            return O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC;
    }
    return O_RDONLY | O_CLOEXEC | O_NONBLOCK;
}

std::filesystem::file_type kindOf(mode_t mode) {
    using std::filesystem::file_type;
    if (S_ISREG(mode)) return file_type::regular;
    if (S_ISDIR(mode)) return file_type::directory;
    if (S_ISLNK(mode)) return file_type::symlink;
    if (S_ISFIFO(mode)) return file_type::fifo;
    if (S_ISSOCK(mode)) return file_type::socket;
    if (S_ISCHR(mode)) return file_type::character;
    if (S_ISBLK(mode)) return file_type::block;
    return file_type::unknown;
}

FileStatus statusFrom(const struct stat& status) {
    return {kindOf(status.st_mode),
            static_cast<std::uintmax_t>(status.st_size),
            {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)},
            static_cast<std::filesystem::perms>(status.st_mode & 07777),
            {status.st_uid, status.st_gid}};
}

}  // namespace

FileSystem& FileSystem::system() {
    static FileSystem real;
    return real;
}

FileError FileSystem::open(const std::filesystem::path& path, OpenMode mode, FileHandle& opened) {
    const int fd = ::open(path.c_str(), flagsOf(mode), 0666);
    if (fd < 0) return lastError();
    opened = {fd};
    return {};
}

FileError FileSystem::read(FileHandle file, char* buffer, std::size_t size, std::size_t& got) {
    for (;;) {
        const ssize_t read = ::read(descriptorOf(file), buffer, size);
        if (read >= 0) {
            got = static_cast<std::size_t>(read);
            return {};
        }
        if (errno != EINTR) return lastError();
    }
}

FileError FileSystem::write(FileHandle file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptorOf(file), bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return lastError();
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

FileError FileSystem::sync(FileHandle file) {
    return outcomeOf(::fsync(descriptorOf(file)));
}

FileError FileSystem::truncate(FileHandle file, std::uintmax_t size) {
    return outcomeOf(::ftruncate(descriptorOf(file), static_cast<off_t>(size)));
}

FileError FileSystem::close(FileHandle file) {
    // Linux closes the descriptor even when close fails.
    return outcomeOf(::close(descriptorOf(file)));
}

FileError FileSystem::statusOf(FileHandle file, FileStatus& status) {
    struct stat found {};
    if (::fstat(descriptorOf(file), &found) != 0) return lastError();
    status = statusFrom(found);
    return {};
}

FileError FileSystem::setPermissions(FileHandle file, std::filesystem::perms permissions) {
    return outcomeOf(::fchmod(descriptorOf(file), static_cast<mode_t>(permissions)));
}

FileError FileSystem::setOwner(FileHandle file, FileOwner owner) {
    if (::geteuid() != 0) return {};
    return outcomeOf(::fchown(descriptorOf(file), owner.user, owner.group));
}

FileError FileSystem::lockFolder(const std::filesystem::path& folder, FileHandle& held) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return lastError();
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const FileError error =
            errno == EWOULDBLOCK ? FileError{FileError::HeldByAnother, errno} : lastError();
        ::close(fd);
        return error;
    }
    held = {fd};
    return {};
}

FileError FileSystem::renameNoReplace(const std::filesystem::path& from,
                                      const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
    if (errno != EINVAL && errno != ENOSYS) return lastError();
    // A file system without an exclusive rename: only one game works in a folder, so looking
    // first is enough there.
    struct stat existing {};
    if (::lstat(to.c_str(), &existing) == 0) return fileErrorOf(EEXIST);
    return outcomeOf(::rename(from.c_str(), to.c_str()));
}

FileError FileSystem::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    return outcomeOf(::rename(from.c_str(), to.c_str()));
}

FileError FileSystem::remove(const std::filesystem::path& path) {
    return outcomeOf(::unlink(path.c_str()));
}

FileError FileSystem::syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const int error = fd < 0 ? errno : ::fsync(fd) != 0 ? errno : 0;
    if (fd >= 0) ::close(fd);
    // Some file systems cannot force a folder.
    return error == EINVAL ? FileError{} : fileErrorOf(error);
}

FileError FileSystem::statusAt(const std::filesystem::path& path, Links links, FileStatus& status) {
    struct stat found {};
    const int result =
        links == Links::Follow ? ::stat(path.c_str(), &found) : ::lstat(path.c_str(), &found);
    if (result != 0) return lastError();
    status = statusFrom(found);
    return {};
}

FileError FileSystem::linkTarget(const std::filesystem::path& link, std::filesystem::path& target) {
    std::error_code error;
    target = std::filesystem::read_symlink(link, error);
    return fileErrorOf(error.value());
}

FileError FileSystem::finalPath(const std::filesystem::path& path,
                                std::filesystem::path& resolved) {
    std::error_code error;
    resolved = std::filesystem::canonical(path, error);
    return fileErrorOf(error.value());
}

bool FileSystem::mayWrite(const std::filesystem::path& file) {
    return ::access(file.c_str(), W_OK) == 0;
}

bool FileSystem::mayChangeNamesIn(const std::filesystem::path& folder) {
    return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

}  // namespace steinfall

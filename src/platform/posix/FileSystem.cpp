// The file system on POSIX: descriptors, errno, and Linux's exclusive rename.

#include "platform/FileSystem.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

namespace steinfall {

namespace {

// Sorts an errno value into the game's kinds of failure and keeps the raw number beside it; 0
// means success, and a number not listed becomes Other.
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
        case ELOOP:
            return {FileError::LinkLoop, number};
        default:
            return {FileError::Other, number};
    }
}

// Must run right after the failing call, before anything else can overwrite errno.
FileError lastError() {
    return fileErrorOf(errno);
}

// For the calls that return 0 on success and -1 with errno set on failure.
FileError outcomeOf(int result) {
    return result == 0 ? FileError{} : lastError();
}

int descriptorOf(FileHandle file) {
    return static_cast<int>(file.value);
}

// Read and Append open without blocking, so that opening a FIFO does not wait for its other end; a
// FIFO without a reader then fails to open for writing with ENXIO. The Create modes add O_EXCL, so
// an existing name, a symbolic link among them, fails with EEXIST instead of being reused.
// O_CLOEXEC keeps every descriptor out of started programs.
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
    // Reached only for a value outside the enumeration; it is treated as Read.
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

// Device and inode together identify the file under any of its names; the 07777 mask keeps the
// setuid, setgid and sticky bits but drops the file type bits of st_mode.
FileStatus statusFrom(const struct stat& status) {
    return {kindOf(status.st_mode),
            static_cast<std::uintmax_t>(status.st_size),
            {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)},
            static_cast<std::filesystem::perms>(status.st_mode & 07777),
            {status.st_uid, status.st_gid},
            static_cast<std::uintmax_t>(status.st_nlink)};
}

// Where a *at() call finds a name: in a locked folder through its descriptor, elsewhere by the
// name as it is.
struct At {
    // AT_FDCWD makes the *at() calls read a relative name from the current folder and take an
    // absolute one as it is.
    int folder = AT_FDCWD;
    std::filesystem::path name;
};

// Outside a locked folder the path is used whole; inside one, the folder's descriptor and the name
// relative to it are used, so the call reaches the locked folder even after it has been moved.
template <typename NameInFolder>
At at(const std::optional<NameInFolder>& inFolder, const std::filesystem::path& path) {
    if (!inFolder) return {AT_FDCWD, path};
    return {descriptorOf(inFolder->folder), inFolder->name};
}

}  // namespace

// One instance for the whole run, made on first use.
FileSystem& FileSystem::system() {
    static FileSystem real;
    return real;
}

FileError FileSystem::open(const std::filesystem::path& path, OpenMode mode, FileHandle& opened) {
    const At file = at(inLockedFolder(path), path);
    // The mode 0666 counts only when a file is created, and the process's umask still narrows it.
    const int fd = ::openat(file.folder, file.name.c_str(), flagsOf(mode), 0666);
    if (fd < 0) return lastError();
    opened = {fd};
    return {};
}

// One read, which may return fewer bytes than asked; got is 0 at end of file. A read cut short by
// a signal before any data arrived is simply tried again.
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

// write may take only part of the bytes, so the loop goes on with the rest; after a failure, the
// bytes already written stay in the file.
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

// Forgets any locked folder whose lock is this descriptor before closing it, so the map never
// holds a number the system may hand out again. On POSIX the lock and the folder are the same
// descriptor.
FileError FileSystem::close(FileHandle file) {
    std::erase_if(lockedFolders_,
                  [file](const auto& locked) { return locked.second.lock == file; });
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

// Only root may give a file to another owner, so any other user skips the call and reports
// success.
FileError FileSystem::setOwner(FileHandle file, FileOwner owner) {
    if (::geteuid() != 0) return {};
    return outcomeOf(::fchown(descriptorOf(file), owner.user, owner.group));
}

// The folder's descriptor is the lock, and reaches every name in it from then on: renamed and
// replaced by another folder of its old name, it is still the one the game works in.
FileError FileSystem::lockFolder(const std::filesystem::path& folder, FileHandle& held) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return lastError();
    // LOCK_NB makes a lock held elsewhere fail at once with EWOULDBLOCK instead of waiting.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // The error is taken before close(), which could otherwise overwrite errno.
        const FileError error =
            errno == EWOULDBLOCK ? FileError{FileError::HeldByAnother, errno} : lastError();
        ::close(fd);
        return error;
    }
    held = {fd};
    // From here on, inLockedFolder() sends paths under this folder through its descriptor.
    lockedFolders_[keyOf(folder)] = {held, held};
    return {};
}

FileError FileSystem::renameNoReplace(const std::filesystem::path& from,
                                      const std::filesystem::path& to) {
    const At source = at(inLockedFolder(from), from);
    const At target = at(inLockedFolder(to), to);
    if (::renameat2(source.folder, source.name.c_str(), target.folder, target.name.c_str(),
                    RENAME_NOREPLACE) == 0) {
        return {};
    }
    // EINVAL means the file system lacks RENAME_NOREPLACE and ENOSYS means the kernel lacks
    // renameat2; any other failure is final.
    if (errno != EINVAL && errno != ENOSYS) return lastError();
    // A file system without an exclusive rename: only one game works in a folder, so looking
    // first is enough there.
    struct stat existing {};
    // AT_SYMLINK_NOFOLLOW makes even a dangling link under the new name count as taken.
    if (::fstatat(target.folder, target.name.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0) {
        return fileErrorOf(EEXIST);
    }
    return outcomeOf(
        ::renameat(source.folder, source.name.c_str(), target.folder, target.name.c_str()));
}

FileError FileSystem::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    const At source = at(inLockedFolder(from), from);
    const At target = at(inLockedFolder(to), to);
    return outcomeOf(
        ::renameat(source.folder, source.name.c_str(), target.folder, target.name.c_str()));
}

// With flags 0, unlinkat removes only names that are not folders, and a folder fails with EISDIR,
// which becomes Folder.
FileError FileSystem::remove(const std::filesystem::path& path) {
    const At file = at(inLockedFolder(path), path);
    return outcomeOf(::unlinkat(file.folder, file.name.c_str(), 0));
}

FileError FileSystem::syncFolder(const std::filesystem::path& folder) {
    const At named = at(inLockedFolder(folder), folder);
    const int fd = ::openat(named.folder, named.name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Keeps the errno of whichever step failed, the open or the fsync, and 0 when both worked.
    const int error = fd < 0 ? errno : ::fsync(fd) != 0 ? errno : 0;
    if (fd >= 0) ::close(fd);
    // Some file systems cannot force a folder.
    return error == EINVAL ? FileError{} : fileErrorOf(error);
}

FileError FileSystem::statusAt(const std::filesystem::path& path, Links links, FileStatus& status) {
    const At file = at(inLockedFolder(path), path);
    struct stat found {};
    if (::fstatat(file.folder, file.name.c_str(), &found,
                  links == Links::Keep ? AT_SYMLINK_NOFOLLOW : 0) != 0) {
        return lastError();
    }
    status = statusFrom(found);
    return {};
}

FileError FileSystem::linkTarget(const std::filesystem::path& link, std::filesystem::path& target) {
    const At file = at(inLockedFolder(link), link);
    // readlinkat neither ends the text with a NUL nor reports a cut, so a result that fills the
    // whole buffer may be cut short.
    std::string written(256, '\0');
    for (;;) {
        const ssize_t length =
            ::readlinkat(file.folder, file.name.c_str(), written.data(), written.size());
        if (length < 0) return lastError();
        if (static_cast<std::size_t>(length) < written.size()) {
            written.resize(static_cast<std::size_t>(length));
            target = written;
            return {};
        }
        // The buffer doubles and the read is repeated until the text fits with room to spare; for
        // example, 256 bytes become 512, then 1024.
        written.resize(2 * written.size());
    }
}

// Linux names a descriptor's folder under /proc by where the folder is now.
FileError FileSystem::finalPath(const std::filesystem::path& path,
                                std::filesystem::path& resolved) {
    const auto inFolder = inLockedFolder(path);
    // /proc/self/fd/N stands for the locked folder's descriptor, so canonical() resolves it to
    // wherever the folder is now.
    const std::filesystem::path byDescriptor =
        inFolder ? std::filesystem::path("/proc/self/fd") /
                       std::to_string(descriptorOf(inFolder->folder)) / inFolder->name
                 : path;
    std::error_code error;
    resolved = std::filesystem::canonical(byDescriptor, error);
    // Without a mounted /proc, the path is resolved as it was given.
    if (error && inFolder && !std::filesystem::is_directory("/proc/self/fd")) {
        resolved = std::filesystem::canonical(path, error);
    }
    // An error value of 0 turns into no error.
    return fileErrorOf(error.value());
}

bool FileSystem::mayWrite(const std::filesystem::path& file) {
    const At named = at(inLockedFolder(file), file);
    // With flags 0, faccessat checks against the real user and group IDs, not the effective ones.
    return ::faccessat(named.folder, named.name.c_str(), W_OK, 0) == 0;
}

bool FileSystem::mayChangeNamesIn(const std::filesystem::path& folder) {
    const At named = at(inLockedFolder(folder), folder);
    // Adding, renaming or removing a name in a folder needs both write and search permission on
    // the folder.
    return ::faccessat(named.folder, named.name.c_str(), W_OK | X_OK, 0) == 0;
}

}  // namespace steinfall

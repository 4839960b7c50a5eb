#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string_view>

#include "platform/FileError.h"
#include "platform/FileStatus.h"

namespace steinfall {

// A file the system has opened: a descriptor on POSIX, a handle on Windows. Owned by an
// OpenFile, which closes it.
struct FileHandle {
    std::intptr_t value = -1;

    auto operator<=>(const FileHandle&) const = default;
};

enum class OpenMode {
    Read,            // from the start; a pipe or device in the file's place never blocks
    Append,          // to write at the end of an existing file; never blocks on a pipe
    Create,          // to write a new file; Exists when the name is taken
    CreateToAppend,  // as Create, writing at the end
};

// Whether a name that is a link stands for the link or for the file it leads to.
enum class Links { Follow, Keep };

// Every call the game makes into the system about files goes through here, so that a test can
// make any one of them fail, or stop the program at any one of them. Its calls are implemented
// once per system.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    // The real file system.
    static FileSystem& system();

    virtual FileError open(const std::filesystem::path& path, OpenMode mode, FileHandle& opened);
    // Reads up to `size` bytes; `got` is 0 at the end of the file.
    virtual FileError read(FileHandle file, char* buffer, std::size_t size, std::size_t& got);
    // Writes all of `bytes`.
    virtual FileError write(FileHandle file, std::string_view bytes);
    // Forces what was written to the disk.
    virtual FileError sync(FileHandle file);
    virtual FileError truncate(FileHandle file, std::uintmax_t size);
    virtual FileError close(FileHandle file);
    virtual FileError statusOf(FileHandle file, FileStatus& status);
    virtual FileError setPermissions(FileHandle file, std::filesystem::perms permissions);
    // Only an administrator may give a file away; for anyone else this does nothing, as the files
    // they make are their own anyway.
    virtual FileError setOwner(FileHandle file, FileOwner owner);
    // Takes the only lock on a folder, which the system lets go of when `held` is closed or the
    // program ends in any way. HeldByAnother when another holds it. Nothing deleted in the folder
    // undoes it: POSIX locks the folder itself; a system that cannot would hold a file in it open
    // that nobody may delete meanwhile. While the lock is held, every name in the folder stands
    // for a file of the folder locked, whatever the folder is called now: POSIX reaches them
    // through the lock's descriptor; Windows keeps the folder from being renamed or deleted.
    virtual FileError lockFolder(const std::filesystem::path& folder, FileHandle& held);

    // Exists when `to` exists; never replaces a file.
    virtual FileError renameNoReplace(const std::filesystem::path& from,
                                      const std::filesystem::path& to);
    // Replaces `to` at once when it exists.
    virtual FileError rename(const std::filesystem::path& from, const std::filesystem::path& to);
    virtual FileError remove(const std::filesystem::path& path);
    // Forces the changes of names in a folder to the disk. Done at once on a file system that
    // cannot force a folder: its changes of names are made all the same.
    virtual FileError syncFolder(const std::filesystem::path& folder);

    // What stands at a name.
    virtual FileError statusAt(const std::filesystem::path& path, Links links, FileStatus& status);
    // Where a link leads, as written in it.
    virtual FileError linkTarget(const std::filesystem::path& link, std::filesystem::path& target);
    // The absolute name of the file at the end of every link, without links, "." or "..".
    virtual FileError finalPath(const std::filesystem::path& path, std::filesystem::path& resolved);
    virtual bool mayWrite(const std::filesystem::path& file);
    // Whether files may be created, renamed and deleted in a folder.
    virtual bool mayChangeNamesIn(const std::filesystem::path& folder);

private:
    // A folder this file system holds locked: the handle given to the locker, and the one that
    // holds the folder itself, which is the same on POSIX.
    struct LockedFolder {
        FileHandle lock;
        FileHandle folder;
    };
    // A name as the folder it lies in sees it, when that folder is locked: the folder's handle and
    // the name in it, "." for the folder itself.
    struct NameInFolder {
        FileHandle folder;
        std::filesystem::path name;
    };

    static std::filesystem::path keyOf(const std::filesystem::path& folder) {
        return (folder / "x").parent_path().lexically_normal();
    }
    std::optional<NameInFolder> inLockedFolder(const std::filesystem::path& path) const {
        if (lockedFolders_.empty()) return std::nullopt;
        if (const auto folder = lockedFolders_.find(keyOf(path)); folder != lockedFolders_.end()) {
            return NameInFolder{folder->second.folder, "."};
        }
        const auto folder = lockedFolders_.find(keyOf(path.parent_path()));
        if (folder == lockedFolders_.end()) return std::nullopt;
        return NameInFolder{folder->second.folder, path.filename()};
    }

    // By the folder's name when it was locked.
    std::map<std::filesystem::path, LockedFolder> lockedFolders_;
};

}  // namespace steinfall

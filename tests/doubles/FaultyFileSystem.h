#pragma once

#include <set>

#include "ChildProcess.h"
#include "platform/FileSystem.h"

namespace steinfall {

// A file system whose n-th changing call (an open for writing, a write, a force to disk, the
// close of a written file, a truncation, a change of mode or owner, the lock of a folder, a
// rename, a delete or the force of a folder) fails with an error, or kills the program on the
// spot. Reads and the opening of files to read them work. A failure may come with every delete
// after it failing too, as when the disk has turned read-only.
class FaultyFileSystem final : public FileSystem {
public:
    enum class Fault { Fail, FailAndDeletesAfter, Die };

    FaultyFileSystem(long faultAt, Fault fault) : faultAt_(faultAt), fault_(fault) {}

    // Whether the fault has happened.
    bool struck() const { return calls_ >= faultAt_; }

    FileError open(const std::filesystem::path& path, OpenMode mode, FileHandle& opened) override {
        const bool writing = mode != OpenMode::Read;
        if (writing && strike()) return FileError::DiskError;
        const FileError error = FileSystem::open(path, mode, opened);
        if (writing && !error) written_.insert(opened);
        return error;
    }
    FileError write(FileHandle file, std::string_view bytes) override {
        return strike() ? FileError::DiskError : FileSystem::write(file, bytes);
    }
    FileError sync(FileHandle file) override {
        return strike() ? FileError::DiskError : FileSystem::sync(file);
    }
    FileError close(FileHandle file) override {
        const bool changing = written_.erase(file) > 0;
        const FileError closed = FileSystem::close(file);
        // Linux closes the file even when close fails.
        return changing && strike() ? FileError::DiskError : closed;
    }
    FileError truncate(FileHandle file, std::uintmax_t size) override {
        return strike() ? FileError::DiskError : FileSystem::truncate(file, size);
    }
    FileError setPermissions(FileHandle file, std::filesystem::perms permissions) override {
        return strike() ? FileError::DiskError : FileSystem::setPermissions(file, permissions);
    }
    FileError setOwner(FileHandle file, FileOwner owner) override {
        return strike() ? FileError::DiskError : FileSystem::setOwner(file, owner);
    }
    FileError lockFolder(const std::filesystem::path& folder, FileHandle& held) override {
        return strike() ? FileError::DiskError : FileSystem::lockFolder(folder, held);
    }
    FileError renameNoReplace(const std::filesystem::path& from,
                              const std::filesystem::path& to) override {
        return strike() ? FileError::DiskError : FileSystem::renameNoReplace(from, to);
    }
    FileError rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        return strike() ? FileError::DiskError : FileSystem::rename(from, to);
    }
    FileError remove(const std::filesystem::path& path) override {
        if (fault_ == Fault::FailAndDeletesAfter && struck()) return FileError::DiskError;
        return strike() ? FileError::DiskError : FileSystem::remove(path);
    }
    FileError syncFolder(const std::filesystem::path& folder) override {
        return strike() ? FileError::DiskError : FileSystem::syncFolder(folder);
    }

private:
    bool strike() {
        if (++calls_ != faultAt_) return false;
        if (fault_ == Fault::Die) killThisProgram();
        return true;
    }

    long faultAt_;
    Fault fault_;
    long calls_ = 0;
    std::set<FileHandle> written_;
};

}  // namespace steinfall

/*
 * Wraps one handle opened through a FileSystem: fileSystem_ is set only when the open succeeded,
 * and moves and close hand both members on or clear them.
 */
#include "platform/OpenFile.h"

#include <utility>

namespace steinfall {

OpenFile::OpenFile(FileSystem& fileSystem, const std::filesystem::path& path, OpenMode mode,
                   FileError& error) {
    error = fileSystem.open(path, mode, handle_);
    // Only a successful open ties the file to the system that must close it.
    if (!error) fileSystem_ = &fileSystem;
}

// The moved-from file keeps neither handle nor system, so it cannot close what it gave away.
OpenFile::OpenFile(OpenFile&& other) noexcept
    : fileSystem_(std::exchange(other.fileSystem_, nullptr)),
      handle_(std::exchange(other.handle_, {})) {}

OpenFile& OpenFile::operator=(OpenFile&& other) noexcept {
    // A self-move would otherwise close the handle it then keeps.
    if (this != &other) {
        // The handle held so far is closed first, its error ignored.
        close();
        fileSystem_ = std::exchange(other.fileSystem_, nullptr);
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

FileError OpenFile::read(char* buffer, std::size_t size, std::size_t& got) {
    return fileSystem_->read(handle_, buffer, size, got);
}

FileError OpenFile::write(std::string_view bytes) {
    return fileSystem_->write(handle_, bytes);
}

FileError OpenFile::sync() {
    return fileSystem_->sync(handle_);
}

FileError OpenFile::truncate(std::uintmax_t size) {
    return fileSystem_->truncate(handle_, size);
}

FileError OpenFile::status(FileStatus& status) {
    return fileSystem_->statusOf(handle_, status);
}

FileError OpenFile::setPermissions(std::filesystem::perms permissions) {
    return fileSystem_->setPermissions(handle_, permissions);
}

FileError OpenFile::setOwner(FileOwner owner) {
    return fileSystem_->setOwner(handle_, owner);
}

FileError OpenFile::close() {
    if (!isOpen()) return {};
    // Both members are cleared before closing, so the file no longer holds the handle even when
    // the close fails.
    FileSystem& fileSystem = *std::exchange(fileSystem_, nullptr);
    return fileSystem.close(std::exchange(handle_, {}));
}

}  // namespace steinfall

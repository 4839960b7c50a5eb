/*
 * Takes the folder lock through the file system, holding one lock at a time and keeping the last
 * error.
 */
#include "platform/FolderLock.h"

#include <utility>

namespace steinfall {

FolderLock::Outcome FolderLock::take(const std::filesystem::path& folder) {
    // Any earlier lock is let go first, even when this take fails.
    release();
    FileHandle handle;
    error_ = fileSystem_.lockFolder(folder, handle);
    if (!error_) {
        held_ = handle;
        folder_ = folder;
        return Outcome::Taken;
    }
    return error_.kind == FileError::HeldByAnother ? Outcome::HeldByAnother : Outcome::Failed;
}

void FolderLock::release() {
    if (held_) fileSystem_.close(*std::exchange(held_, std::nullopt));
}

}  // namespace steinfall

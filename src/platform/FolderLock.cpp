#include "platform/FolderLock.h"

namespace steinfall {

FolderLock::Outcome FolderLock::take(const std::filesystem::path& lockFile) {
    release();
    OpenFile file(fileSystem_, lockFile, OpenMode::Lock, error_);
    FileStatus status;
    if (!error_) error_ = file.status(status);
    if (!error_ && status.kind != std::filesystem::file_type::regular) {
        error_ = FileError::NotAPlainFile;
    }
    if (!error_) error_ = file.lock();
    if (!error_) {
        file_ = std::move(file);
        return Outcome::Taken;
    }
    return error_.kind == FileError::HeldByAnother ? Outcome::HeldByAnother : Outcome::Failed;
}

}  // namespace steinfall

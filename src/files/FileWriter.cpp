/*
 * Writes to a freshly created file go through a 256 KiB buffer, and the first error is carried to
 * finish(). Once an error is set, every later write, flush and attribute step is skipped. created_
 * marks the file as the writer's to delete, until keep() or discard() clears it.
 */
#include "files/FileWriter.h"

#include <utility>

namespace steinfall {

namespace {
constexpr std::size_t bufferSize = 256 * 1024;
}  // namespace

FileWriter::FileWriter(FileSystem& fileSystem, std::filesystem::path path)
    : fileSystem_(fileSystem),
      path_(std::move(path)),
      file_(fileSystem_, path_, OpenMode::Create, error_) {
    if (error_) return;
    created_ = true;
    buffer_.reserve(bufferSize);
}

FileError FileWriter::discard() {
    file_.close();
    // std::exchange clears created_ before the delete. A second discard, or the destructor after
    // one, therefore deletes nothing.
    if (!std::exchange(created_, false)) return {};
    return fileSystem_.remove(path_);
}

void FileWriter::flushBuffer() {
    if (!error_) error_ = file_.write(buffer_);
    buffer_.clear();
}

void FileWriter::write(std::string_view bytes) {
    if (error_) return;
    if (buffer_.size() + bytes.size() > bufferSize) flushBuffer();
    // After the flush above, a piece at least as large as the buffer goes straight to the file,
    // and the byte order is kept.
    if (bytes.size() >= bufferSize) {
        if (!error_) error_ = file_.write(bytes);
    } else {
        buffer_.append(bytes);
    }
}

void FileWriter::takeAttributesOf(const FileStatus& replaced) {
    if (!error_) error_ = file_.setOwner(replaced.owner);
    if (!error_) error_ = file_.setPermissions(replaced.permissions);
}

bool FileWriter::finish() {
    if (!file_.isOpen()) return false;
    flushBuffer();
    if (!error_) error_ = file_.sync();
    const FileError closed = file_.close();
    if (!error_) error_ = closed;
    return !error_;
}

}  // namespace steinfall

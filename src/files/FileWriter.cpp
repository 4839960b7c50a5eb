#include "files/FileWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace steinfall {

namespace {
constexpr std::size_t bufferSize = 256 * 1024;
}  // namespace

int writeAll(FileSystem& fileSystem, int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = fileSystem.write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

FileWriter::FileWriter(FileSystem& fileSystem, std::filesystem::path path)
    : fileSystem_(fileSystem), path_(std::move(path)) {
    fd_ = fileSystem_.open(path_, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ < 0) {
        error_ = errno;
        return;
    }
    created_ = true;
    buffer_.reserve(bufferSize);
}

FileWriter::~FileWriter() {
    if (fd_ >= 0) fileSystem_.close(fd_);
    if (created_) fileSystem_.unlink(path_);
}

void FileWriter::flushBuffer() {
    if (error_ == 0) error_ = writeAll(fileSystem_, fd_, buffer_);
    buffer_.clear();
}

void FileWriter::write(std::string_view bytes) {
    if (error_ != 0) return;
    if (buffer_.size() + bytes.size() > bufferSize) flushBuffer();
    if (bytes.size() >= bufferSize) {
        if (error_ == 0) error_ = writeAll(fileSystem_, fd_, bytes);
    } else {
        buffer_.append(bytes);
    }
}

void FileWriter::takeAttributesOf(const struct stat& replaced) {
    if (error_ != 0) return;
    // Only root may give a file away; anyone else makes files of their own anyway.
    if (::geteuid() == 0 && ::fchown(fd_, replaced.st_uid, replaced.st_gid) != 0) error_ = errno;
    if (error_ == 0 && fileSystem_.fchmod(fd_, replaced.st_mode & 07777) != 0) error_ = errno;
}

bool FileWriter::finish() {
    if (fd_ < 0) return false;
    flushBuffer();
    if (error_ == 0 && fileSystem_.fsync(fd_) != 0) error_ = errno;
    if (fileSystem_.close(fd_) != 0 && error_ == 0) error_ = errno;
    fd_ = -1;
    return error_ == 0;
}

}  // namespace steinfall

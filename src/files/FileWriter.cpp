#include "files/FileWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace steinfall {

namespace {
constexpr std::size_t bufferSize = 256 * 1024;
}  // namespace

int writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

FileWriter::FileWriter(const std::filesystem::path& path) {
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd_ < 0) error_ = errno;
    buffer_.reserve(bufferSize);
}

FileWriter::~FileWriter() {
    if (fd_ >= 0) ::close(fd_);
}

void FileWriter::flushBuffer() {
    if (error_ == 0) error_ = writeAll(fd_, buffer_);
    buffer_.clear();
}

void FileWriter::write(std::string_view bytes) {
    if (error_ != 0) return;
    if (buffer_.size() + bytes.size() > bufferSize) flushBuffer();
    if (bytes.size() >= bufferSize) {
        if (error_ == 0) error_ = writeAll(fd_, bytes);
    } else {
        buffer_.append(bytes);
    }
}

bool FileWriter::finish() {
    if (fd_ < 0) return false;
    flushBuffer();
    if (error_ == 0 && ::fsync(fd_) != 0) error_ = errno;
    if (::close(fd_) != 0 && error_ == 0) error_ = errno;
    fd_ = -1;
    return error_ == 0;
}

}  // namespace steinfall

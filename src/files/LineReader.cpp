#include "files/LineReader.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace steinfall {

namespace {
constexpr std::size_t blockSize = 256 * 1024;

std::string_view withoutCarriageReturn(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}
}  // namespace

LineReader::LineReader(const std::filesystem::path& path) {
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) {
        error_ = errno;
        atEnd_ = true;
    } else {
        buffer_.resize(blockSize);
    }
}

LineReader::~LineReader() {
    if (fd_ >= 0) ::close(fd_);
}

bool LineReader::refill() {
    for (;;) {
        const ssize_t got = ::read(fd_, buffer_.data(), buffer_.size());
        if (got > 0) {
            begin_ = 0;
            end_ = static_cast<std::size_t>(got);
            return true;
        }
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) error_ = errno;
        atEnd_ = true;
        return false;
    }
}

void LineReader::skip(int lines) {
    std::string_view line;
    for (int skipped = 0; skipped < lines && next(line); ++skipped) {
    }
}

bool LineReader::next(std::string_view& line) {
    carried_.clear();
    bool carrying = false;
    for (;;) {
        if (begin_ == end_ && (atEnd_ || !refill())) {
            if (!carrying || error_ != 0) return false;
            lineEnded_ = false;
            line = withoutCarriageReturn(carried_);
            return true;
        }
        const char* start = buffer_.data() + begin_;
        const auto* feed = static_cast<const char*>(std::memchr(start, '\n', end_ - begin_));
        if (feed == nullptr) {
            carried_.append(start, end_ - begin_);
            carrying = true;
            begin_ = end_;
            continue;
        }
        const std::size_t length = static_cast<std::size_t>(feed - start);
        begin_ += length + 1;
        lineEnded_ = true;
        if (carrying) {
            carried_.append(start, length);
            line = withoutCarriageReturn(carried_);
        } else {
            line = withoutCarriageReturn(std::string_view(start, length));
        }
        return true;
    }
}

}  // namespace steinfall

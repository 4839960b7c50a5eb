#include "files/LineReader.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <utility>

#include "files/Checksum.h"

namespace steinfall {

namespace {
// The first CR or LF in [from, to), or `to`.
const char* findLineEnd(const char* from, const char* to) {
    const auto size = static_cast<std::size_t>(to - from);
    const auto* feed = static_cast<const char*>(std::memchr(from, '\n', size));
    const auto beforeFeed = feed == nullptr ? size : static_cast<std::size_t>(feed - from);
    const auto* carriageReturn = static_cast<const char*>(std::memchr(from, '\r', beforeFeed));
    return carriageReturn != nullptr ? carriageReturn : feed != nullptr ? feed : to;
}
}  // namespace

LineReader::LineReader(FileSystem& fileSystem, const std::filesystem::path& path, Limits limits)
    : limits_(limits), file_(fileSystem, path, OpenMode::Read, error_), bytesLeft_(limits.bytes) {
    assert(limits_.block > 0 && limits_.piece > 0);
    using std::filesystem::file_type;
    if (!error_) error_ = file_.status(status_);
    if (!error_ && status_.kind != file_type::regular) {
        error_ =
            status_.kind == file_type::directory ? FileError::Folder : FileError::NotAPlainFile;
    }
    if (error_) return;
    atEnd_ = false;
    // A small file needs no more than its size; one that grows meanwhile takes more reads.
    const auto size = static_cast<std::size_t>(status_.size) + 1;
    buffer_.resize(std::min({limits_.block, limits_.bytes, size}));
}

bool LineReader::refill() {
    while (!atEnd_) {
        const std::size_t wanted = std::min(buffer_.size(), bytesLeft_);
        std::size_t got = 0;
        if (wanted > 0) error_ = file_.read(buffer_.data(), wanted, got);
        if (got == 0) {
            atEnd_ = true;
            break;
        }
        bytesLeft_ -= got;
        if (checksum_) checksum_->add({buffer_.data(), got});
        begin_ = 0;
        end_ = got;
        if (afterCarriageReturn_) passRestOfLineEnd();
        if (begin_ < end_) return true;
    }
    // CRs at the end of the file end empty lines.
    emptyLinesDue_ += std::exchange(carriageReturnsHeld_, 0);
    afterCarriageReturn_ = false;
    return false;
}

// After a line that ended at CR: the CRs in a row after it belong to its line end when an LF
// follows them, and each ends an empty line of its own when none does. The run may go on in the
// next block.
void LineReader::passRestOfLineEnd() {
    const std::size_t runStart = begin_;
    while (begin_ < end_ && buffer_[begin_] == '\r') ++begin_;
    carriageReturnsHeld_ += begin_ - runStart;
    afterCarriageReturn_ = begin_ == end_;
    if (afterCarriageReturn_) return;
    if (buffer_[begin_] == '\n') {
        ++begin_;
        carriageReturnsHeld_ = 0;
    } else {
        emptyLinesDue_ += std::exchange(carriageReturnsHeld_, 0);
    }
}

// Gathers the current line's bytes up to its end or up to a piece's length, whichever is first.
bool LineReader::readPiece(std::string_view& piece) {
    carried_.clear();
    for (;;) {
        if (begin_ == end_ && !refill()) {
            inLine_ = false;
            lineEnded_ = false;
            piece = carried_;
            return !error_;
        }
        const char* start = buffer_.data() + begin_;
        const std::size_t room = limits_.piece - carried_.size();
        const std::size_t available = std::min(end_ - begin_, room);
        const char* lineEnd = findLineEnd(start, start + available);
        const auto length = static_cast<std::size_t>(lineEnd - start);
        const bool ended = length < available;
        const bool full = !ended && length == room;
        if (!ended && !full) {
            carried_.append(start, length);
            begin_ = end_;
            continue;
        }
        begin_ += length;
        if (ended) {
            ++begin_;
            if (*lineEnd == '\r') passRestOfLineEnd();
        }
        inLine_ = !ended;
        lineEnded_ = ended;
        if (carried_.empty()) {
            piece = std::string_view(start, length);
        } else {
            carried_.append(start, length);
            piece = carried_;
        }
        return true;
    }
}

bool LineReader::next(std::string_view& line) {
    std::string_view rest;
    while (nextPiece(rest)) {
    }
    if (begin_ == end_ && emptyLinesDue_ == 0) refill();
    if (emptyLinesDue_ > 0) {
        --emptyLinesDue_;
        lineEnded_ = true;
        line = {};
        return true;
    }
    if (begin_ == end_) return false;
    inLine_ = true;
    return readPiece(line);
}

bool LineReader::nextPiece(std::string_view& piece) {
    return inLine_ && readPiece(piece);
}

void LineReader::skip(int lines) {
    std::string_view line;
    for (int skipped = 0; skipped < lines && next(line); ++skipped) {
    }
}

void LineReader::skipRest() {
    std::string_view line;
    while (next(line)) {
    }
}

}  // namespace steinfall

#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/OpenFile.h"

namespace steinfall {

class Checksum;

// Reads a file line by line from the start, in blocks, so that memory use does not grow with the
// file or with its longest line. A line ends at LF, at a run of CRs followed by an LF (CR CR LF
// is what converting CR LF twice makes of it), or at a CR that no LF follows, so that CR CR ends a
// line and an empty one after it. The line end is not part of the line. A last line without line
// end counts as a line; an empty file has none.
//
// A line longer than a piece comes in pieces: next() gives its first piece, nextPiece() the
// ones after it. Whoever needs only the start of each line calls next() alone.
class LineReader {
public:
    struct Limits {
        std::size_t block = 256 * 1024;
        std::size_t piece = 64 * 1024;
        // The reader sees the file as ending here.
        std::size_t bytes = std::numeric_limits<std::size_t>::max();
    };

    // Opens the file. A folder, pipe or device reads as an error, never blocks.
    LineReader(FileSystem& fileSystem, const std::filesystem::path& path, Limits limits);
    LineReader(FileSystem& fileSystem, const std::filesystem::path& path)
        : LineReader(fileSystem, path, Limits()) {}
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // The next line, or its first piece. False at the end of the file or on a read error. The
    // text stays valid until the next call.
    bool next(std::string_view& line);
    // The next piece of the current line; false once the line is complete.
    bool nextPiece(std::string_view& piece);
    // Reads past up to `lines` lines, such as a file's header.
    void skip(int lines);
    // Reads past every line left.
    void skipRest();

    // Adds every byte read from now on to the checksum, line ends and all: once the reader has
    // reached the end, the whole file, when it was added from the start.
    void addBytesTo(Checksum& checksum) { checksum_ = &checksum; }

    // Whether the current line has no more pieces.
    bool lineComplete() const { return !inLine_; }
    // Whether the line last read was ended by a line end, not by the end of the file. Known once
    // the line is complete.
    bool lineEnded() const { return lineEnded_; }
    // How many of the file's bytes the reader has passed: the lines given so far with their line
    // ends, give or take the CRs of a line end split between two blocks.
    std::uint64_t position() const { return limits_.bytes - bytesLeft_ - (end_ - begin_); }

    bool missing() const { return error_.kind == FileError::Missing; }
    // Why the open or a read failed; no error when all went well.
    FileError error() const { return error_; }
    // The opened file's kind, size, identity, permissions and owner.
    const FileStatus& status() const { return status_; }

private:
    bool refill();
    void passRestOfLineEnd();
    bool readPiece(std::string_view& piece);

    Limits limits_;
    FileError error_;  // before file_, whose opening sets it
    OpenFile file_;
    std::size_t bytesLeft_;
    bool atEnd_ = true;
    bool inLine_ = false;
    bool lineEnded_ = false;
    // A line ended at CR, and the block ended in the run of CRs after it: whether they belong to
    // its line end depends on what comes next.
    bool afterCarriageReturn_ = false;
    std::size_t carriageReturnsHeld_ = 0;  // the CRs of that run so far
    std::size_t emptyLinesDue_ = 0;        // CRs no LF followed, each the end of an empty line
    FileStatus status_;
    Checksum* checksum_ = nullptr;
    std::vector<char> buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    std::string carried_;
};

}  // namespace steinfall

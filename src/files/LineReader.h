#pragma once

#include <cerrno>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace steinfall {

// Reads a file line by line from the start, in blocks, so that memory use does not grow with the
// file. A line ends at LF; a CR before the LF is not part of the line. A last line without line
// end counts as a line; an empty file has none.
class LineReader {
public:
    explicit LineReader(const std::filesystem::path& path);
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // False at the end of the file or on a read error. The line stays valid until the next call.
    bool next(std::string_view& line);
    // Reads past up to `lines` lines, such as a file's header.
    void skip(int lines);

    // Whether the line last read was ended by a line end, not by the end of the file.
    bool lineEnded() const { return lineEnded_; }

    bool missing() const { return error_ == ENOENT; }
    // The errno of a failed open or read, 0 when all went well.
    int error() const { return error_; }

private:
    bool refill();

    int fd_ = -1;
    int error_ = 0;
    bool atEnd_ = false;
    bool lineEnded_ = false;
    std::vector<char> buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    std::string carried_;
};

}  // namespace steinfall

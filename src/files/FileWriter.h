#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace steinfall {

// Writes all bytes to an open file; returns 0, or the errno of the failure.
int writeAll(int fd, std::string_view bytes);

// Writes a file from its start through a buffer. Nothing is reported until finish(): the first
// errno of the whole write is kept.
class FileWriter {
public:
    // Creates the file, or empties it when it exists.
    explicit FileWriter(const std::filesystem::path& path);
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    void write(std::string_view bytes);

    // Writes what is buffered, forces it to the disk and closes the file. False when any step of
    // the write failed; error() tells why.
    bool finish();

    int error() const { return error_; }

private:
    void flushBuffer();

    int fd_ = -1;
    int error_ = 0;
    std::string buffer_;
};

}  // namespace steinfall

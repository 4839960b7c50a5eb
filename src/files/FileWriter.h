#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/OpenFile.h"

namespace steinfall {

// Writes a new file from its start through a buffer. It only ever creates its file: an existing
// file of that name is an error and stays untouched. Nothing is reported until finish(): the
// first error of the whole write is kept.
class FileWriter {
public:
    FileWriter(FileSystem& fileSystem, std::filesystem::path path);
    // Deletes the file it created unless told to keep it.
    ~FileWriter() { discard(); }
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    void write(std::string_view bytes);

    // Gives the new file the mode and, where allowed, the owner of the file it replaces.
    void takeAttributesOf(const FileStatus& replaced);

    // Writes what is buffered, forces it to the disk and closes the file. False when any step of
    // the write failed; error() tells why.
    bool finish();

    // The finished file has been given its final name and is no longer the writer's to delete.
    void keep() { created_ = false; }
    // Closes and deletes the file it created, unless it was kept; why the delete failed, if it
    // did. The file is no longer the writer's either way.
    FileError discard();

    FileError error() const { return error_; }

private:
    void flushBuffer();

    FileSystem& fileSystem_;
    std::filesystem::path path_;
    FileError error_;  // before file_, whose opening sets it
    OpenFile file_;
    bool created_ = false;
    std::string buffer_;
};

}  // namespace steinfall

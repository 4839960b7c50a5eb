#pragma once

#include <filesystem>
#include <string_view>

#include "platform/FileSystem.h"

namespace steinfall {

// A file open through a FileSystem, and closed through it when it goes. Whoever wrote to the file
// closes it with close() and checks the outcome, since a failing close may lose what was written.
class OpenFile {
public:
    OpenFile() = default;
    // Not open when the open failed; `error` tells why.
    OpenFile(FileSystem& fileSystem, const std::filesystem::path& path, OpenMode mode,
             FileError& error);
    ~OpenFile() { close(); }
    OpenFile(OpenFile&& other) noexcept;
    OpenFile& operator=(OpenFile&& other) noexcept;

    bool isOpen() const { return fileSystem_ != nullptr; }

    FileError read(char* buffer, std::size_t size, std::size_t& got);
    FileError write(std::string_view bytes);
    FileError sync();
    FileError truncate(std::uintmax_t size);
    FileError status(FileStatus& status);
    FileError setPermissions(std::filesystem::perms permissions);
    FileError setOwner(FileOwner owner);
    // Closes at once; nothing to do when not open.
    FileError close();

private:
    FileSystem* fileSystem_ = nullptr;
    FileHandle handle_;
};

}  // namespace steinfall

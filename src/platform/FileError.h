#pragma once

#include <cstdint>

namespace steinfall {

// What went wrong with a call into the system, in the same words on every system. The system's
// own number for it is kept, for what the game has no words of its own for.
struct FileError {
    enum Kind : std::uint8_t {
        None,
        Missing,  // the file, or a folder on its way, does not exist
        Exists,   // the name is taken
        NoPermission,
        ReadOnlyDisk,
        DiskFull,
        Folder,            // a folder stands where a file belongs
        NotAPlainFile,     // a pipe, device or socket stands where a plain file belongs
        ChangedMeanwhile,  // the file was replaced from outside while the game worked on it
        DiskError,         // the disk failed to read or write
        HeldByAnother,     // another program holds the lock
        InUse,             // another program holds the file open and shares it with nobody
        LinkLoop,          // links lead on to each other in a circle
        Other,
    };

    constexpr FileError() = default;
    constexpr FileError(Kind kind, int systemNumber = 0) : kind(kind), systemNumber(systemNumber) {}

    explicit constexpr operator bool() const { return kind != None; }

    Kind kind = None;
    int systemNumber = 0;
};

}  // namespace steinfall

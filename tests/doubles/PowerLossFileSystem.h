#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/FileSystem.h"

namespace steinfall {

// A folder's files by name, with their bytes.
using FolderContents = std::map<std::string, std::string>;

// What a disk keeps of what was not yet forced to it when the power goes.
enum class PowerLossModel {
    // A file keeps a prefix of its unforced writes, and the folder a prefix of its unforced
    // creates, renames and deletes, in order.
    Ordered,
    // As Ordered, but the folder's unforced changes survive as any subset that keeps each name's
    // own changes in order.
    Weak,
};

// A folder as a power loss may leave it.
struct LeftByPowerLoss {
    FolderContents files;
    // Whether a disk that keeps the folder's changes in order may leave it too.
    bool alsoOrdered = false;
};

// The real file system, noting every call that changes the one folder it watches (creates,
// writes, forces of files, truncations, renames, deletes and forces of the folder) so that the
// folder can be rebuilt as a power loss after any of them may leave it.
class PowerLossFileSystem final : public FileSystem {
public:
    // The files in the folder now count as forced to the disk.
    explicit PowerLossFileSystem(std::filesystem::path folder);

    long changes() const { return static_cast<long>(changes_.size()); }

    // Every folder the model allows after the first `changesMade` changes. A file's unforced
    // writes are cut at a few telling places: none of them, inside a line, or all of them; where
    // they are cut, the rest of the length they reached may also read as zeros.
    std::vector<LeftByPowerLoss> leftAfter(long changesMade, PowerLossModel model) const;

    FileError open(const std::filesystem::path& path, OpenMode mode, FileHandle& opened) override;
    FileError write(FileHandle file, std::string_view bytes) override;
    FileError sync(FileHandle file) override;
    FileError truncate(FileHandle file, std::uintmax_t size) override;
    FileError close(FileHandle file) override;
    FileError renameNoReplace(const std::filesystem::path& from,
                              const std::filesystem::path& to) override;
    FileError rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    FileError remove(const std::filesystem::path& path) override;
    FileError syncFolder(const std::filesystem::path& folder) override;

    struct Change {
        enum Kind { Create, Write, Truncate, ForceFile, Rename, Remove, ForceFolder };
        Kind kind;
        int file = -1;              // what Create makes, and what the data changes change
        std::string name = {};      // Create, Rename, Remove
        std::string newName = {};   // Rename
        std::uintmax_t offset = 0;  // where Write writes, or the size Truncate leaves
        std::string bytes = {};     // Write
    };

private:
    struct Writing {
        int file;
        std::uintmax_t position;
        bool appending;
    };

    std::string nameIn(const std::filesystem::path& path) const;
    int created(const std::string& name);
    FileError renamed(FileError error, const std::filesystem::path& from,
                      const std::filesystem::path& to);

    std::filesystem::path folder_;
    FolderContents forced_;               // the folder at the start, on disk
    std::map<std::string, int> current_;  // which file each name stands for, as the calls go
    std::vector<std::uintmax_t> sizes_;   // each file's size, as the calls go
    std::map<FileHandle, Writing> writing_;
    std::vector<Change> changes_;
};

}  // namespace steinfall

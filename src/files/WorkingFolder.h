#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "files/LineReader.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"

namespace steinfall {

enum class FileAction { Read, Write, Rename, Remove };

// Whether a failed operation left its files as they were.
enum class Aftermath { Unchanged, Changed };

// What the player is told after an event: what the game did on its own accord with a file, and
// what it could not do.
struct Messages {
    std::vector<std::string> notices;
    std::vector<std::string> problems;
    // Whether every file is as it was before: no problem changed one, and neither did the game on
    // its own accord.
    bool filesUnchanged = true;

    bool empty() const { return notices.empty() && problems.empty(); }
};

// The directory the game keeps its files in, and every operation on them. A failed operation
// is collected as a German message for the player and never throws.
class WorkingFolder {
public:
    explicit WorkingFolder(std::filesystem::path folder,
                           FileSystem& fileSystem = FileSystem::system());

    const std::filesystem::path& path() const { return folder_; }
    std::filesystem::path pathOf(std::string_view name) const { return folder_ / pathOfUtf8(name); }
    FileSystem& fileSystem() const { return fileSystem_; }

    // The game's texts are UTF-8; these two write them as Windows-1252, the files' code page.
    // Appends at the end, creating the file when it is missing. A failed write is taken back; a
    // close that fails after the text is in is told as a change.
    bool append(std::string_view name, std::string_view text);
    // Writes the file anew. The new content replaces the old only once it is complete on disk.
    bool replace(std::string_view name, std::string_view text);

    // Start-up's look at a file: created when missing, then asked whether it holds a line. It
    // reads no further than the first piece of the first line, so a long log costs nothing.
    std::optional<bool> probe(std::string_view name);

    // The reader's failures are for its user to report: a missing file may be fine.
    LineReader read(std::string_view name, LineReader::Limits limits = {}) const {
        return LineReader(fileSystem_, pathOf(name), limits);
    }

    // These take whole paths, for files that may live in another folder.
    // Fails, and reports, when `to` exists.
    bool renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to);
    bool remove(const std::filesystem::path& file);
    // Forces the changes of names in a file's folder to the disk.
    bool syncFolderOf(const std::filesystem::path& file, Aftermath aftermath);

    // Notes that the folder could not be locked for this game.
    void reportLock(FileError error);
    // Notes a failure for the player; detail says more about what it left behind.
    void report(const std::filesystem::path& file, FileAction action, FileError error,
                Aftermath aftermath = Aftermath::Unchanged, std::string_view detail = {});
    // Notes what the game did with a file on its own accord.
    void tell(std::string notice);
    // Notes that the game changed a file on its own accord, told or not, so that a failure with a
    // file of its family (the memory, its backup and its new content, say) is not called unchanged.
    void noteChange(const std::filesystem::path& file);
    // The messages gathered since the last call, each once.
    Messages takeMessages();

private:
    // Creates the file empty when it is missing; an existing one stays as it is.
    bool createIfMissing(std::string_view name);

    std::filesystem::path folder_;
    FileSystem& fileSystem_;
    Messages messages_;
    // The families of the files changed and of those that failed since the last messages.
    std::set<std::filesystem::path> changedFamilies_;
    std::set<std::filesystem::path> failedFamilies_;
};

// How every message names a file: Die Datei "name" im Ordner "folder".
std::string fileInFolder(const std::filesystem::path& file);
// Why a call failed, as every message says it.
std::string reasonOf(FileError error);

}  // namespace steinfall

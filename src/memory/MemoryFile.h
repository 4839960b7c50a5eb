#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "files/FileNames.h"
#include "files/MemoryLine.h"
#include "files/WorkingFolder.h"
#include "memory/BackupMark.h"
#include "memory/MemoryPlace.h"
#include "memory/MemoryRecovery.h"
#include "platform/FolderLock.h"

namespace steinfall {

class Clock;
class FileWriter;

// What one rewrite of the memory changes: a replacement for a data line (or nothing to keep it
// as it is) and the lines to add after the last one.
class MemoryEdit {
public:
    virtual ~MemoryEdit() = default;
    virtual std::optional<std::string> replacementFor(MemoryLine line) = 0;
    virtual std::vector<std::string> linesToAppend() = 0;
};

inline constexpr int memoryHeaderLines = 3;

// "Datensammlung.txt", the computer's long-term memory: three header lines, then one memory line
// per position ever evaluated. It is the game's only irreplaceable data. A rewrite is all or
// nothing: whenever it is cut off, the next access finds the old file or the new one, whole (see
// MemoryRecovery). A file the game cannot account for is kept under a new name, never dropped,
// and the player is told.
class MemoryFile {
public:
    // freshHeader gives the three header lines, with their line ends, for a file without data.
    MemoryFile(WorkingFolder& folder, const Clock& clock, std::function<std::string()> freshHeader)
        : folder_(folder),
          freshHeader_(std::move(freshHeader)),
          recovery_(folder, clock, [this](const std::string& notice) { tellOnce(notice); }),
          memoryFolderLock_(folder.fileSystem()) {}
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    // Start-up: creates the file, or writes it anew with its header when it holds no data line.
    // Returns the lowest value of its data lines, 0 when there is none; nothing when the memory
    // cannot be used, which the player is told.
    std::optional<double> setUp();

    // Calls visit for every data line, in file order, with the line's start (a piece of a very
    // long line); memory lines glued together on one line come each on its own. A missing file
    // has none and is not created.
    template <typename Visit>
    void forEachDataLine(Visit&& visit);

    // Writes the file anew, one line for every line read, then the edit's new lines.
    bool rewrite(MemoryEdit& edit);

private:
    using Content = std::function<void(FileWriter& out, LineReader& old)>;

    struct Prepared {
        std::optional<MemoryPlace> place;
        // No place and no failure: what stands in the memory's place is no file the game can
        // use, and the game plays without memory.
        bool failed = false;
    };
    // Finds the memory, tells the player once what is odd about it, and finishes or undoes a
    // rewrite that was cut off. When that fails, or no name may change, the memory is read as it
    // lies and not rewritten. Another game's memory is only read.
    Prepared prepare();
    MemoryLocation locate();
    std::string lockFolderOf(const MemoryPlace& place);

    bool isUtf16(const MemoryPlace& place);
    bool ensureHeader(const MemoryPlace& place);
    bool renewHeader(const MemoryPlace& place);
    bool writeFreshHeader(const MemoryPlace& place);
    bool install(const MemoryPlace& place, const Content& content);
    bool nameNewMemory(const MemoryPlace& place, FileWriter& out);
    bool markBackup(const MemoryPlace& place, const BackupMark& backup, FileWriter& mark);
    bool replaceByNewContent(const MemoryPlace& place, const LineReader& old, FileWriter& mark);
    bool dropBackup(const MemoryPlace& place);
    bool discard(FileWriter& writer, const std::filesystem::path& file);

    void tellOnce(const std::string& notice);

    WorkingFolder& folder_;
    std::function<std::string()> freshHeader_;
    MemoryRecovery recovery_;
    FolderLock memoryFolderLock_;  // where a link leads; the game's own folder is locked for it
    std::set<std::string> told_;
};

// The three header lines: the file's name, the version that made it, and when it was made.
std::string memoryHeaderText(std::string_view version, std::string_view date,
                             std::string_view hoursAndMinutes);

template <typename Visit>
void MemoryFile::forEachDataLine(Visit&& visit) {
    const auto place = prepare().place;
    if (!place || !place->exists) return;
    LineReader reader(folder_.fileSystem(), place->file);
    reader.skip(memoryHeaderLines);
    std::string_view line;
    while (reader.next(line)) forEachMemoryLineIn(line, reader.lineComplete(), visit);
    if (reader.error() && !reader.missing()) {
        folder_.report(place->file, FileAction::Read, reader.error());
    }
}

}  // namespace steinfall

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "files/FileNames.h"
#include "files/WorkingFolder.h"
#include "memory/MemoryLine.h"

namespace steinfall {

// What one rewrite of the memory changes: a replacement for a data line (or nothing to keep it
// as it is) and the lines to add after the last one.
class MemoryEdit {
public:
    virtual ~MemoryEdit() = default;
    virtual std::optional<std::string> replacementFor(MemoryLine line) = 0;
    virtual std::vector<std::string> linesToAppend() = 0;
};

// "Datensammlung.txt", the computer's long-term memory: three header lines, then one memory line
// per position ever evaluated. It is the game's only irreplaceable data: a rewrite goes through
// "Datensammlung.bak", and the old content is gone only once the new one is complete on disk.
class MemoryFile {
public:
    // freshHeader gives the three header lines, with their line ends, for a file without data.
    MemoryFile(WorkingFolder& folder, std::function<std::string()> freshHeader)
        : folder_(folder), freshHeader_(std::move(freshHeader)) {}

    // Start-up: creates the file, or writes it anew with its header when it holds no data line.
    // Returns the lowest value of its data lines, 0 when there is none.
    double setUp();

    // Calls visit for every data line, in file order. A missing file has none and is not created.
    template <typename Visit>
    void forEachDataLine(Visit&& visit);

    // Writes the file anew, one line for every line read, then the edit's new lines.
    bool rewrite(MemoryEdit& edit);

    // A rewrite that was cut off leaves "Datensammlung.bak" behind; this keeps whichever of the two
    // files holds the complete content.
    void recoverInterruptedRewrite();

private:
    bool ensureHeader();

    WorkingFolder& folder_;
    std::function<std::string()> freshHeader_;
};

inline constexpr int memoryHeaderLines = 3;

// The three header lines: the file's name, the version that made it, and when it was made.
std::string memoryHeaderText(std::string_view version, std::string_view date,
                             std::string_view hoursAndMinutes);

template <typename Visit>
void MemoryFile::forEachDataLine(Visit&& visit) {
    recoverInterruptedRewrite();
    LineReader reader = folder_.read(fileNames::memory);
    reader.skip(memoryHeaderLines);
    std::string_view line;
    while (reader.next(line)) visit(MemoryLine{line});
    if (reader.error() != 0 && !reader.missing()) {
        folder_.report(fileNames::memory, FileAction::Read, reader.error());
    }
}

}  // namespace steinfall

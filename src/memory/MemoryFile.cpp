#include "memory/MemoryFile.h"

#include <algorithm>

#include "files/FileWriter.h"

namespace steinfall {

namespace {
// Lines of a file, and of them the ones ended by a line end; nullopt when it cannot be read.
struct LineCount {
    long lines = 0;
    long ended = 0;
};

std::optional<LineCount> countAllLines(WorkingFolder& folder, std::string_view name) {
    LineReader reader = folder.read(name);
    LineCount count;
    std::string_view line;
    while (reader.next(line)) {
        ++count.lines;
        if (reader.lineEnded()) ++count.ended;
    }
    if (reader.error() != 0) {
        folder.report(name, FileAction::Read, reader.error());
        return std::nullopt;
    }
    return count;
}
}  // namespace

std::string memoryHeaderText(std::string_view version, std::string_view date,
                             std::string_view hoursAndMinutes) {
    return "Datensammlung.txt\r\n------------------- zu \"Quarlik.exe\" - Version " +
           std::string(version) + "\r\nDie Datei wurde am " + std::string(date) + " um " +
           std::string(hoursAndMinutes) +
           "Uhr erstellt. \"Quarlik.exe\" benutzt diese Daten zur Verbesserung seiner "
           "Spielstärke. Sie sollten diese Datei auf gar keinen Fall editieren.\r\n";
}

double MemoryFile::setUp() {
    recoverInterruptedRewrite();
    if (!folder_.createIfMissing(fileNames::memory)) return 0;
    long lines = 0;
    double lowest = 0;
    {
        LineReader reader = folder_.read(fileNames::memory);
        std::string_view line;
        while (reader.next(line)) {
            if (++lines <= memoryHeaderLines) continue;
            const double value = MemoryLine{line}.value();
            lowest = lines == memoryHeaderLines + 1 ? value : std::min(lowest, value);
        }
        if (reader.error() != 0) {
            folder_.report(fileNames::memory, FileAction::Read, reader.error());
            return 0;
        }
    }
    if (lines > memoryHeaderLines) return lowest;
    folder_.replace(fileNames::memory, freshHeader_());
    return 0;
}

bool MemoryFile::ensureHeader() {
    const auto lines = folder_.exists(fileNames::memory)
                           ? folder_.countLines(fileNames::memory, memoryHeaderLines)
                           : std::optional<long>(0);
    if (!lines) return false;
    return *lines >= memoryHeaderLines || folder_.replace(fileNames::memory, freshHeader_());
}

bool MemoryFile::rewrite(MemoryEdit& edit) {
    recoverInterruptedRewrite();
    if (!ensureHeader() || !folder_.rename(fileNames::memory, fileNames::memoryBackup)) {
        return false;
    }
    int error = 0;
    {
        LineReader backup = folder_.read(fileNames::memoryBackup);
        FileWriter memory(folder_.pathOf(fileNames::memory));
        std::string_view line;
        for (long number = 1; backup.next(line); ++number) {
            const auto replacement =
                number <= memoryHeaderLines ? std::nullopt : edit.replacementFor(MemoryLine{line});
            memory.write(replacement ? *replacement : line);
            memory.write("\r\n");
        }
        for (const std::string& added : edit.linesToAppend()) {
            memory.write(added);
            memory.write("\r\n");
        }
        error = backup.error();
        if (!memory.finish() && error == 0) error = memory.error();
    }
    if (error != 0) {
        folder_.report(fileNames::memory, FileAction::Write, error);
        folder_.rename(fileNames::memoryBackup, fileNames::memory);
        return false;
    }
    return folder_.remove(fileNames::memoryBackup);
}

void MemoryFile::recoverInterruptedRewrite() {
    if (!folder_.exists(fileNames::memoryBackup)) return;
    if (!folder_.exists(fileNames::memory)) {
        folder_.rename(fileNames::memoryBackup, fileNames::memory);
        return;
    }
    // A rewrite writes one line for every line of the backup, then adds lines: a memory file with
    // fewer complete lines than the backup was cut off, and the backup holds the full content.
    const auto written = countAllLines(folder_, fileNames::memory);
    const auto backup = countAllLines(folder_, fileNames::memoryBackup);
    if (!written || !backup) return;
    if (written->ended >= backup->lines) {
        folder_.remove(fileNames::memoryBackup);
    } else {
        folder_.rename(fileNames::memoryBackup, fileNames::memory);
    }
}

}  // namespace steinfall

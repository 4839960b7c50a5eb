#include "memory/MemoryFile.h"

#include <algorithm>
#include <initializer_list>

#include "files/Checksum.h"
#include "files/FileWriter.h"
#include "files/Windows1252.h"
#include "memory/BackupMark.h"
#include "platform/Clock.h"
#include "platform/Paths.h"

namespace steinfall {

namespace {
bool isSameFile(FileSystem& fileSystem, const std::filesystem::path& path,
                const FileIdentity& known) {
    FileStatus status;
    return !fileSystem.statusAt(path, Links::Follow, status) && status.identity == known;
}

bool isSameFolder(FileSystem& fileSystem, const std::filesystem::path& one,
                  const std::filesystem::path& other) {
    FileStatus status;
    return !fileSystem.statusAt(one, Links::Follow, status) &&
           isSameFile(fileSystem, other, status.identity);
}

constexpr std::string_view inUtf16 =
    "Sie ist in UTF-16 gespeichert, nicht in Windows-1252, und ein Umschreiben würde sie "
    "unlesbar machen. STEINFALL beginnt ein neues Gedächtnis.";

// What a rewrite that stopped on a failure leaves, for the next access to remove.
std::string leftBehind(std::initializer_list<std::filesystem::path> files) {
    std::string names;
    for (const auto& file : files) {
        names += (names.empty() ? "\"" : " und \"") + utf8Of(file.filename()) + "\"";
    }
    return names + (files.size() > 1 ? " sind" : " ist") +
           " vom Speichern übrig, und STEINFALL entfernt " + (files.size() > 1 ? "beide" : "sie") +
           " beim nächsten Zugriff.";
}

constexpr std::string_view playsWithoutLearning =
    "STEINFALL spielt mit diesem Gedächtnis, lernt aber nichts dazu, solange das so bleibt.";
}  // namespace

std::string memoryHeaderText(std::string_view version, std::string_view date,
                             std::string_view hoursAndMinutes) {
    return "Datensammlung.txt\r\n------------------- zu \"Quarlik.exe\" - Version " +
           std::string(version) + "\r\nDie Datei wurde am " + std::string(date) + " um " +
           std::string(hoursAndMinutes) +
           "Uhr erstellt. \"Quarlik.exe\" benutzt diese Daten zur Verbesserung seiner "
           "Spielstärke. Sie sollten diese Datei auf gar keinen Fall editieren.\r\n";
}

std::optional<double> MemoryFile::setUp() {
    const auto [place, failed] = prepare();
    if (!place) return failed ? std::nullopt : std::optional<double>(0);
    // A read-only memory is played with as it is, without learning.
    if (!place->exists) {
        if (place->readOnly || writeFreshHeader(*place)) return 0;
        return std::nullopt;
    }
    if (isUtf16(*place)) {
        if (place->readOnly ||
            (recovery_.keepAside(place->file, inUtf16) && writeFreshHeader(*place))) {
            return 0;
        }
        return std::nullopt;
    }
    long lines = 0;
    std::optional<double> lowest;
    {
        LineReader reader(folder_.fileSystem(), place->file);
        std::string_view line;
        while (reader.next(line)) {
            if (++lines <= memoryHeaderLines) continue;
            forEachMemoryLineIn(line, reader.lineComplete(), [&lowest](MemoryLine data) {
                lowest = std::min(lowest.value_or(data.value()), data.value());
            });
        }
        if (reader.error()) {
            folder_.report(place->file, FileAction::Read, reader.error());
            return std::nullopt;
        }
    }
    if (lowest) return lowest;
    if (place->readOnly || renewHeader(*place)) return 0;
    return std::nullopt;
}

bool MemoryFile::rewrite(MemoryEdit& edit) {
    const auto place = prepare().place;
    if (!place || place->readOnly || !ensureHeader(*place)) return false;
    return install(*place, [&edit](FileWriter& out, LineReader& old) {
        const auto writeLine = [&out](std::string_view text) {
            out.write(text);
            out.write("\r\n");
        };
        // A very long line comes in pieces, and goes out as it came.
        const auto copyLine = [&out, &old](std::string_view start) {
            out.write(start);
            std::string_view piece;
            while (old.nextPiece(piece)) out.write(piece);
            out.write("\r\n");
        };
        std::string_view line;
        for (int number = 1; old.next(line); ++number) {
            if (number <= memoryHeaderLines) {
                copyLine(line);
                continue;
            }
            forEachMemoryLineIn(line, old.lineComplete(), [&](MemoryLine data) {
                if (const auto replacement = edit.replacementFor(data)) {
                    writeLine(*replacement);
                } else {
                    copyLine(data.text);
                }
            });
        }
        for (const std::string& added : edit.linesToAppend()) writeLine(added);
    });
}

MemoryFile::Prepared MemoryFile::prepare() {
    MemoryLocation location = locate();
    const bool shared = location.place && location.place->sharedWithAnotherGame;
    const bool settled =
        location.place && !shared &&
        namesMayChangeIn(folder_.fileSystem(), location.place->file.parent_path()) &&
        recovery_.recover(*location.place);
    // Recovery may have brought the memory back under its name, or stopped halfway; the notice
    // tells what the game finds afterwards.
    if (location.place && !shared) location = locate();
    if (!location.notice.empty()) tellOnce(location.notice);
    if (location.error)
        folder_.report(folder_.pathOf(fileNames::memory), FileAction::Read, location.error);
    // Another game's memory is read as it is: what lies beside it may be that game's work.
    if (location.place && !settled && !shared) {
        location.place = recovery_.asItLies(*location.place);
    }
    return {location.place, static_cast<bool>(location.error)};
}

// Where the memory is, and whether another game holds its folder.
MemoryLocation MemoryFile::locate() {
    MemoryLocation location = locateMemory(folder_.fileSystem(), folder_.pathOf(fileNames::memory));
    if (location.place) {
        if (std::string refusal = lockFolderOf(*location.place); !refusal.empty()) {
            location.place->readOnly = true;
            location.place->sharedWithAnotherGame = true;
            location.notice = std::move(refusal);
        }
    }
    return location;
}

// The game's own folder is locked for the whole run. A memory elsewhere, reached through a link,
// may be another game's as well, so its folder is locked too before anything there is read or
// changed. Empty when this game holds the memory's folder; otherwise what to tell the player.
std::string MemoryFile::lockFolderOf(const MemoryPlace& place) {
    const auto folder = place.file.parent_path();
    if (memoryFolderLock_.holds(folder)) return {};
    if (isSameFolder(folder_.fileSystem(), folder_.path(), folder)) {
        memoryFolderLock_.release();
        return {};
    }
    switch (memoryFolderLock_.take(folder)) {
        case FolderLock::Outcome::Taken:
            return {};
        case FolderLock::Outcome::HeldByAnother:
            return fileInFolder(folder_.pathOf(fileNames::memory)) + " führt zu \"" +
                   utf8Of(place.file) +
                   "\", und dieses Gedächtnis benutzt gerade ein anderes STEINFALL. " +
                   std::string(playsWithoutLearning);
        case FolderLock::Outcome::Failed:
            break;
    }
    return "Der Ordner \"" + utf8Of(folder) + "\" des Gedächtnisses lässt sich nicht sperren (" +
           reasonOf(memoryFolderLock_.error()) + "). " + std::string(playsWithoutLearning);
}

// A rewrite copies lines as bytes, which would tear UTF-16 characters apart.
bool MemoryFile::isUtf16(const MemoryPlace& place) {
    LineReader reader(folder_.fileSystem(), place.file);
    std::string_view firstLine;
    return reader.next(firstLine) && looksLikeUtf16(firstLine);
}

// A rewrite needs the three header lines to copy.
bool MemoryFile::ensureHeader(const MemoryPlace& place) {
    if (!place.exists) return writeFreshHeader(place);
    LineReader reader(folder_.fileSystem(), place.file);
    reader.skip(memoryHeaderLines - 1);
    std::string_view line;
    if (reader.next(line)) return true;
    if (reader.error()) {
        folder_.report(place.file, FileAction::Read, reader.error());
        return false;
    }
    return renewHeader(place);
}

// A memory file without data lines gets the fresh header. One that holds positions all the same,
// such as one whose line ends were lost, is kept aside first.
bool MemoryFile::renewHeader(const MemoryPlace& place) {
    LineReader reader(folder_.fileSystem(), place.file);
    const auto mayHold = mayHoldMemoryLines(reader);
    if (!mayHold && !reader.missing()) {
        folder_.report(place.file, FileAction::Read, reader.error());
        return false;
    }
    if (mayHold.value_or(false) &&
        !recovery_.keepAside(
            place.file,
            "Sie hat weniger als vier Zeilen, enthält aber Stellungen, etwa weil ihre "
            "Zeilenenden verloren gingen. STEINFALL beginnt ein neues Gedächtnis.")) {
        return false;
    }
    return writeFreshHeader(place);
}

bool MemoryFile::writeFreshHeader(const MemoryPlace& place) {
    const std::string header = utf8ToWindows1252(freshHeader_());
    return install(place, [&header](FileWriter& out, LineReader&) { out.write(header); });
}

// The new content is written and forced to disk as the unfinished file before the old one is
// touched, and takes the memory's name only when complete.
bool MemoryFile::install(const MemoryPlace& place, const Content& content) {
    FileSystem& fileSystem = folder_.fileSystem();
    LineReader old(fileSystem, place.file);
    const bool replacing = !old.missing();
    if (replacing && old.error()) {
        folder_.report(place.file, FileAction::Read, old.error());
        return false;
    }
    // The mark tells the backup by its bytes, summed as the rewrite reads them anyway.
    Checksum oldBytes;
    old.addBytesTo(oldBytes);
    FileWriter out(fileSystem, place.unfinished);
    content(out, old);
    old.skipRest();
    if (old.error() && replacing) {
        folder_.report(place.file, FileAction::Read, old.error());
        return discard(out, place.unfinished);
    }
    if (replacing) out.takeAttributesOf(old.status());
    if (!out.finish()) {
        folder_.report(place.file, FileAction::Write, out.error());
        return discard(out, place.unfinished);
    }
    if (!replacing) return nameNewMemory(place, out) || discard(out, place.unfinished);
    FileWriter mark(fileSystem, place.backupMark);
    const BackupMark backup{old.status().identity.index(), oldBytes.length(), oldBytes.value()};
    if (!markBackup(place, backup, mark) || !replaceByNewContent(place, old, mark)) {
        discard(mark, place.backupMark);
        return discard(out, place.unfinished);
    }
    out.keep();
    mark.keep();
    folder_.noteChange(place.file);
    return dropBackup(place);
}

bool MemoryFile::nameNewMemory(const MemoryPlace& place, FileWriter& out) {
    if (const FileError error =
            folder_.fileSystem().renameNoReplace(place.unfinished, place.file)) {
        folder_.report(place.file, FileAction::Write, error);
        return false;
    }
    out.keep();
    folder_.noteChange(place.file);
    return folder_.syncFolderOf(place.file, Aftermath::Changed);
}

// Before the memory becomes the backup, the mark names the file, on disk under its name, so that
// even a later run knows the backup for its own.
bool MemoryFile::markBackup(const MemoryPlace& place, const BackupMark& backup, FileWriter& mark) {
    mark.write(backupMarkText(backup) + "\r\n");
    if (!mark.finish()) {
        folder_.report(place.file, FileAction::Write, mark.error());
        return false;
    }
    return folder_.syncFolderOf(place.backupMark, Aftermath::Unchanged);
}

// The old memory becomes the backup and the finished new content takes its name. Neither rename
// ever replaces a file: whatever holds a name the game did not expect stays.
bool MemoryFile::replaceByNewContent(const MemoryPlace& place, const LineReader& old,
                                     FileWriter& mark) {
    FileSystem& fileSystem = folder_.fileSystem();
    if (!isSameFile(fileSystem, place.file, old.status().identity)) {
        folder_.report(place.file, FileAction::Write, FileError::ChangedMeanwhile);
        return false;
    }
    if (!folder_.renameNoReplace(place.file, place.backup)) return false;
    const FileError error = fileSystem.renameNoReplace(place.unfinished, place.file);
    if (!error) return true;
    const bool restored = !fileSystem.renameNoReplace(place.backup, place.file);
    if (restored) {
        folder_.report(place.file, FileAction::Write, error);
    } else {
        // The backup holds the memory, and its mark stays beside it to say it is the game's own.
        mark.keep();
        folder_.report(place.file, FileAction::Write, error, Aftermath::Changed,
                       "Ihr bisheriger Inhalt liegt in \"" + utf8Of(place.backup.filename()) +
                           "\" und wird beim nächsten Zugriff zurückgeholt.");
    }
    return false;
}

// Once the new memory has its name on disk, the backup goes, then its mark: a mark left alone is
// dropped silently, while a backup left without its mark would be kept aside. The folder is
// clean only once the mark's deletion is on disk as well. What a failure leaves, the next access
// removes.
bool MemoryFile::dropBackup(const MemoryPlace& place) {
    FileSystem& fileSystem = folder_.fileSystem();
    const auto folder = place.file.parent_path();
    const auto failed = [this](const std::filesystem::path& file, FileAction action,
                               FileError error, std::string_view left) {
        folder_.report(file, action, error, Aftermath::Changed, left);
        return false;
    };
    const std::string bothLeft = leftBehind({place.backup, place.backupMark});
    if (const FileError error = fileSystem.syncFolder(folder)) {
        return failed(place.file, FileAction::Write, error, bothLeft);
    }
    if (const FileError error = fileSystem.remove(place.backup)) {
        return failed(place.backup, FileAction::Remove, error, bothLeft);
    }
    const std::string markLeft = leftBehind({place.backupMark});
    if (const FileError error = fileSystem.syncFolder(folder)) {
        return failed(place.backup, FileAction::Remove, error, markLeft);
    }
    if (const FileError error = fileSystem.remove(place.backupMark)) {
        return failed(place.backupMark, FileAction::Remove, error, markLeft);
    }
    if (const FileError error = fileSystem.syncFolder(folder)) {
        return failed(place.backupMark, FileAction::Remove, error, {});
    }
    return true;
}

// A rewrite that failed takes away the files it made. One it cannot take away is named, so that the
// folder is not called unchanged; the next access removes it. Always false, for the rewrite
// failed.
bool MemoryFile::discard(FileWriter& writer, const std::filesystem::path& file) {
    if (const FileError error = writer.discard()) {
        folder_.report(file, FileAction::Remove, error, Aftermath::Changed, leftBehind({file}));
    }
    return false;
}

void MemoryFile::tellOnce(const std::string& notice) {
    if (told_.insert(notice).second) folder_.tell(notice);
}

}  // namespace steinfall

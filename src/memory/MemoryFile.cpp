#include "memory/MemoryFile.h"

#include <algorithm>
#include <cstdio>

#include "files/FileWriter.h"
#include "files/Windows1252.h"
#include "memory/RewriteCheck.h"
#include "platform/Clock.h"
#include "platform/Paths.h"

namespace steinfall {

namespace {
bool isPlainFile(FileSystem& fileSystem, const std::filesystem::path& path) {
    FileStatus status;
    return !fileSystem.statusAt(path, Links::Keep, status) &&
           status.kind == std::filesystem::file_type::regular;
}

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

// What the backup's mark holds: which file of its folder the backup is.
std::string markText(const FileIdentity& backup) {
    return std::to_string(backup.index());
}

// 2026-12-13-1405: the minute a file was kept aside, for its new name.
std::string stampOf(const LocalTime& time) {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d-%02d%02d", time.year, time.month, time.day,
                  time.hour, time.minute);
    return stamp;
}

constexpr std::string_view inUtf16 =
    "Sie ist in UTF-16 gespeichert, nicht in Windows-1252, und ein Umschreiben würde sie "
    "unlesbar machen. STEINFALL beginnt ein neues Gedächtnis.";

// What stands under each of the memory's three names.
std::vector<std::filesystem::file_type> kindsAt(FileSystem& fileSystem, const MemoryPlace& place) {
    std::vector<std::filesystem::file_type> kinds;
    for (const auto& name : {place.file, place.backup, place.backupMark, place.unfinished}) {
        FileStatus status;
        kinds.push_back(fileSystem.statusAt(name, Links::Keep, status)
                            ? std::filesystem::file_type::not_found
                            : status.kind);
    }
    return kinds;
}

constexpr std::string_view notFromARewrite =
    "Sie stammt nicht aus einem unterbrochenen Speichern und kann Stellungen enthalten, die dem "
    "Gedächtnis fehlen.";
constexpr std::string_view notOwnBackup =
    "STEINFALL erkennt sie nicht als seine eigene Sicherung; sie kann Stellungen enthalten, die "
    "dem Gedächtnis fehlen.";
constexpr std::string_view playsWithoutLearning =
    "STEINFALL spielt mit diesem Gedächtnis, lernt aber nichts dazu, solange das so bleibt.";
constexpr std::string_view withoutMemory =
    "Das Gedächtnis, zu dem sie gehören könnte, fehlt; sie kann Stellungen enthalten, die sonst "
    "verloren wären.";
constexpr std::string_view cutOffRewrite =
    "Sie ist ein beim Speichern unterbrochenes Gedächtnis und kann Stellungen enthalten, die dem "
    "wiederhergestellten Gedächtnis fehlen.";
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
        if (place->readOnly || (keepAside(place->file, inUtf16) && writeFreshHeader(*place))) {
            return 0;
        }
        return std::nullopt;
    }
    long lines = 0;
    double lowest = 0;
    {
        LineReader reader(folder_.fileSystem(), place->file);
        std::string_view line;
        while (reader.next(line)) {
            if (++lines <= memoryHeaderLines) continue;
            const double value = MemoryLine{line}.value();
            lowest = lines == memoryHeaderLines + 1 ? value : std::min(lowest, value);
        }
        if (reader.error()) {
            folder_.report(place->file, FileAction::Read, reader.error());
            return std::nullopt;
        }
    }
    if (lines > memoryHeaderLines) return lowest;
    if (place->readOnly || renewHeader(*place)) return 0;
    return std::nullopt;
}

bool MemoryFile::rewrite(MemoryEdit& edit) {
    const auto place = prepare().place;
    if (!place || place->readOnly || !ensureHeader(*place)) return false;
    return install(*place, [&edit](FileWriter& out, LineReader& old) {
        std::string_view line;
        for (int number = 1; old.next(line); ++number) {
            const auto replacement =
                number <= memoryHeaderLines ? std::nullopt : edit.replacementFor(MemoryLine{line});
            if (replacement) {
                out.write(*replacement);
            } else {
                // A very long line comes in pieces, and goes out as it came.
                out.write(line);
                std::string_view piece;
                while (old.nextPiece(piece)) out.write(piece);
            }
            out.write("\r\n");
        }
        for (const std::string& added : edit.linesToAppend()) {
            out.write(added);
            out.write("\r\n");
        }
    });
}

MemoryFile::Prepared MemoryFile::prepare() {
    MemoryLocation location = locate();
    const bool shared = location.place && location.place->sharedWithAnotherGame;
    const bool settled =
        location.place && !shared &&
        folder_.fileSystem().mayChangeNamesIn(location.place->file.parent_path()) &&
        recover(*location.place);
    // Recovery may have brought the memory back under its name, or stopped halfway; the notice
    // tells what the game finds afterwards.
    if (location.place && !shared) location = locate();
    if (!location.notice.empty()) tellOnce(location.notice);
    if (location.error)
        folder_.report(folder_.pathOf(fileNames::memory), FileAction::Read, location.error);
    // Another game's memory is read as it is: what lies beside it may be that game's work.
    if (location.place && !settled && !shared) {
        location.place = asItLies(*location.place);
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

// What recovery could not put right is read as it lies, and nothing is rewritten: the memory
// under its name, or the backup when a rewrite was cut off before a new memory was whole.
MemoryPlace MemoryFile::asItLies(MemoryPlace place) {
    FileSystem& fileSystem = folder_.fileSystem();
    std::vector<std::filesystem::path> leftAlone;
    for (const auto& name : {place.file, place.backup, place.unfinished}) {
        if (isPlainFile(fileSystem, name)) leftAlone.push_back(name);
    }
    const bool hasBackup =
        std::find(leftAlone.begin(), leftAlone.end(), place.backup) != leftAlone.end();
    const auto comparison =
        place.exists && hasBackup ? compare(place.file, place.backup) : std::nullopt;
    const bool inBackup =
        hasBackup &&
        (!place.exists || (comparison && comparison->relation == RewriteRelation::Unfinished));
    if (inBackup) {
        tellOnce("STEINFALL spielt mit dem Gedächtnis in \"" + utf8Of(place.backup.filename()) +
                 "\", dem Stand vor einem unterbrochenen Speichern.");
        place.file = place.backup;
        place.exists = true;
    }
    for (const auto& name : leftAlone) {
        if (name != place.file) {
            tellOnce(fileInFolder(name) + " bleibt unberührt, solange STEINFALL nichts dazulernt.");
        }
    }
    place.readOnly = true;
    return place;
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

// A rewrite writes the new content as the unfinished file, marks which file the memory is,
// renames the memory to the backup, renames the unfinished file to the memory, and deletes the
// backup, then the mark. Cut off between any two steps it leaves one of these: an unfinished file
// beside the old memory; a backup and a finished new file without memory; the new memory beside
// its backup; or a mark alone. A mark may lie beside any of them.
bool MemoryFile::recover(const MemoryPlace& place) {
    const auto before = kindsAt(folder_.fileSystem(), place);
    const bool settled = settle(place);
    // What recovery did before a failure stopped it is a change all the same.
    if (kindsAt(folder_.fileSystem(), place) != before) folder_.noteChange(place.file);
    return settled;
}

bool MemoryFile::settle(const MemoryPlace& place) {
    if (!moveOddCompanionsAside(place)) return false;
    const bool hasBackup = isPlainFile(folder_.fileSystem(), place.backup);
    const bool hasMark = isPlainFile(folder_.fileSystem(), place.backupMark);
    const bool hasUnfinished = isPlainFile(folder_.fileSystem(), place.unfinished);
    if (!hasBackup && !hasMark && !hasUnfinished) return true;
    if (hasBackup && !settleBackup(place)) return false;
    // The backup must be gone on disk before its mark is, or a disk that reorders the folder's
    // changes could leave the backup without the mark that shows it is the game's own.
    if (hasBackup && hasMark && !folder_.syncFolderOf(place.file, Aftermath::Changed)) return false;
    if (hasMark && !dropOrKeep(place.backupMark, notFromARewrite)) return false;
    if (hasUnfinished && !settleUnfinished(place)) return false;
    return folder_.syncFolderOf(place.file, Aftermath::Changed);
}

bool MemoryFile::settleBackup(const MemoryPlace& place) {
    if (!isPlainFile(folder_.fileSystem(), place.file)) {
        return folder_.renameNoReplace(place.backup, place.file);
    }
    if (isOwnBackup(place)) return folder_.remove(place.backup);
    const auto comparison = compare(place.file, place.backup);
    if (!comparison) return false;
    if (comparison->relation == RewriteRelation::Unfinished) {
        // Only an older version wrote the new memory in place. Its half-made memory is kept
        // aside, in case it was the player's own, and the backup is the memory again.
        if (comparison->newerDiffers ? !keepAside(place.file, cutOffRewrite)
                                     : !folder_.remove(place.file)) {
            return false;
        }
        return restoreBackup(place);
    }
    return dropOrKeep(place.backup, notOwnBackup);
}

// The game's own backup is the very file that was the memory when the rewrite began, as its mark
// says. A copy of the player's is another file, however alike.
bool MemoryFile::isOwnBackup(const MemoryPlace& place) {
    FileStatus backup;
    if (folder_.fileSystem().statusAt(place.backup, Links::Keep, backup)) return false;
    LineReader mark(folder_.fileSystem(), place.backupMark);
    std::string_view line;
    return mark.next(line) && line == markText(backup.identity);
}

// Once the half-made memory is gone, only the backup holds the memory until it has its name.
bool MemoryFile::restoreBackup(const MemoryPlace& place) {
    const FileError error = folder_.fileSystem().renameNoReplace(place.backup, place.file);
    if (error) {
        folder_.report(place.backup, FileAction::Rename, error, Aftermath::Changed,
                       "Das Gedächtnis liegt in ihr und wird beim nächsten Zugriff als \"" +
                           utf8Of(place.file.filename()) + "\" zurückgeholt.");
    }
    return !error;
}

// A folder, link or pipe under a companion's name would stop every rewrite. It is moved aside as
// it is; whatever it holds or leads to stays untouched.
bool MemoryFile::moveOddCompanionsAside(const MemoryPlace& place) {
    for (const auto& companion : {place.backup, place.backupMark, place.unfinished}) {
        FileStatus status;
        if (folder_.fileSystem().statusAt(companion, Links::Keep, status) ||
            status.kind == std::filesystem::file_type::regular) {
            continue;
        }
        const auto newName = moveAside(companion);
        if (!newName) return false;
        folder_.tell("STEINFALL braucht den Namen \"" + utf8Of(companion.filename()) +
                     "\" im Ordner \"" + utf8Of(companion.parent_path()) +
                     "\" beim Speichern, doch dort stand " + std::string(kindOf(status.kind)) +
                     ". Was dort stand, heißt jetzt \"" + *newName +
                     "\" und ist sonst unverändert.");
    }
    return true;
}

bool MemoryFile::settleUnfinished(const MemoryPlace& place) {
    // With no memory beside it, new content is no rewrite of one.
    if (!isPlainFile(folder_.fileSystem(), place.file)) {
        return dropOrKeep(place.unfinished, withoutMemory);
    }
    const auto comparison = compare(place.unfinished, place.file);
    if (!comparison) return false;
    // The new content of a rewrite that never finished: the memory is as it was before.
    if (comparison->relation != RewriteRelation::Unrelated) {
        return folder_.remove(place.unfinished);
    }
    return dropOrKeep(place.unfinished, notFromARewrite);
}

std::optional<RewriteComparison> MemoryFile::compare(const std::filesystem::path& newer,
                                                     const std::filesystem::path& older) {
    LineReader newerReader(folder_.fileSystem(), newer);
    LineReader olderReader(folder_.fileSystem(), older);
    const auto comparison = compareRewrite(newerReader, olderReader);
    if (!comparison) {
        const bool newerFailed = static_cast<bool>(newerReader.error());
        folder_.report(newerFailed ? newer : older, FileAction::Read,
                       newerFailed ? newerReader.error() : olderReader.error());
    }
    return comparison;
}

// A file that cannot be explained as part of a rewrite is deleted only when it holds nothing
// worth keeping.
bool MemoryFile::dropOrKeep(const std::filesystem::path& file, std::string_view reason) {
    LineReader reader(folder_.fileSystem(), file);
    const auto mayHold = mayHoldMemoryLines(reader);
    if (!mayHold) {
        folder_.report(file, FileAction::Read, reader.error());
        return false;
    }
    if (!*mayHold) return folder_.remove(file);
    return keepAside(file, reason);
}

bool MemoryFile::keepAside(const std::filesystem::path& file, std::string_view reason) {
    const auto newName = moveAside(file);
    if (newName) {
        folder_.tell(fileInFolder(file) + " wurde als \"" + *newName + "\" aufbewahrt. " +
                     std::string(reason));
    }
    return newName.has_value();
}

// Gives a file a new name beside the old one, never taking another file's; the new name, or
// nothing when it failed, which is reported.
std::optional<std::string> MemoryFile::moveAside(const std::filesystem::path& file) {
    const std::string stamp = stampOf(clock_.now());
    std::string stem = utf8Of(file.stem());
    if (const auto dot = stem.find('.'); dot != std::string::npos) stem.resize(dot);
    FileError error;
    for (int attempt = 1; attempt <= 100; ++attempt) {
        const std::string name =
            stem + "-" + stamp + (attempt > 1 ? "-" + std::to_string(attempt) : "") + ".bak";
        error = folder_.fileSystem().renameNoReplace(file, file.parent_path() / pathOfUtf8(name));
        if (!error) {
            folder_.noteChange(file);
            return name;
        }
        if (error.kind != FileError::Exists) break;
    }
    folder_.report(file, FileAction::Rename, error);
    return std::nullopt;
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
        !keepAside(place.file,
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
    FileWriter out(fileSystem, place.unfinished);
    content(out, old);
    if (old.error() && replacing) {
        folder_.report(place.file, FileAction::Read, old.error());
        return false;
    }
    if (replacing) out.takeAttributesOf(old.status());
    if (!out.finish()) {
        folder_.report(place.file, FileAction::Write, out.error());
        return false;
    }
    if (!replacing) return nameNewMemory(place, out);
    FileWriter mark(fileSystem, place.backupMark);
    if (!markBackup(place, old.status().identity, mark) || !replaceByNewContent(place, old)) {
        return false;
    }
    out.keep();
    mark.keep();
    folder_.noteChange(place.file);
    return folder_.syncFolderOf(place.file, Aftermath::Changed) && dropBackup(place);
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
bool MemoryFile::markBackup(const MemoryPlace& place, const FileIdentity& memory,
                            FileWriter& mark) {
    mark.write(markText(memory) + "\r\n");
    if (!mark.finish()) {
        folder_.report(place.file, FileAction::Write, mark.error());
        return false;
    }
    return folder_.syncFolderOf(place.backupMark, Aftermath::Unchanged);
}

// The old memory becomes the backup and the finished new content takes its name. Neither rename
// ever replaces a file: whatever holds a name the game did not expect stays.
bool MemoryFile::replaceByNewContent(const MemoryPlace& place, const LineReader& old) {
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
        folder_.report(place.file, FileAction::Write, error, Aftermath::Changed,
                       "Ihr bisheriger Inhalt liegt in \"" + utf8Of(place.backup.filename()) +
                           "\" und wird beim nächsten Zugriff zurückgeholt.");
    }
    return false;
}

// The backup goes before its mark: a mark left alone is dropped silently, while a backup left
// without its mark would be kept aside.
bool MemoryFile::dropBackup(const MemoryPlace& place) {
    if (const FileError error = folder_.fileSystem().remove(place.backup)) {
        folder_.report(place.backup, FileAction::Remove, error, Aftermath::Changed);
        return false;
    }
    if (!folder_.syncFolderOf(place.backup, Aftermath::Changed)) return false;
    if (const FileError error = folder_.fileSystem().remove(place.backupMark)) {
        folder_.report(place.backupMark, FileAction::Remove, error, Aftermath::Changed);
        return false;
    }
    return true;
}

void MemoryFile::tellOnce(const std::string& notice) {
    if (told_.insert(notice).second) folder_.tell(notice);
}

}  // namespace steinfall

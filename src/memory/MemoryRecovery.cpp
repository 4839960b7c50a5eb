#include "memory/MemoryRecovery.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "files/Checksum.h"
#include "files/WorkingFolder.h"
#include "memory/BackupMark.h"
#include "platform/Clock.h"
#include "platform/Paths.h"

namespace steinfall {

namespace {
bool isPlainFile(FileSystem& fileSystem, const std::filesystem::path& path) {
    FileStatus status;
    return !fileSystem.statusAt(path, Links::Keep, status) &&
           status.kind == std::filesystem::file_type::regular;
}

// 2026-12-13-1405: the minute a file was kept aside, for its new name.
std::string stampOf(const LocalTime& time) {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d-%02d%02d", time.year, time.month, time.day,
                  time.hour, time.minute);
    return stamp;
}

// What stands under the memory's name and under each of its companions'.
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
constexpr std::string_view unmarkedOwnBackup =
    "Sie gleicht dem Gedächtnis vor seinem letzten Speichern, trägt aber nicht das Kennzeichen der "
    "Sicherung von STEINFALL. Das Gedächtnis enthält jede ihrer Stellungen, womöglich mit neuerem "
    "Wert.";
constexpr std::string_view withoutMemory =
    "Das Gedächtnis, zu dem sie gehören könnte, fehlt; sie kann Stellungen enthalten, die sonst "
    "verloren wären.";
constexpr std::string_view cutOffRewrite =
    "Sie ist ein beim Speichern unterbrochenes Gedächtnis und kann Stellungen enthalten, die dem "
    "wiederhergestellten Gedächtnis fehlen.";
}  // namespace

// A rewrite writes the new content as the unfinished file, marks which file the memory is,
// renames the memory to the backup, renames the unfinished file to the memory, and deletes the
// backup, then the mark. Cut off between any two steps it leaves one of these: an unfinished file
// beside the old memory; a backup and a finished new file without memory; the new memory beside
// its backup; or a mark alone. A mark may lie beside any of them.
bool MemoryRecovery::recover(const MemoryPlace& place) {
    const auto before = kindsAt(folder_.fileSystem(), place);
    const bool settled = settle(place);
    // What recovery did before a failure stopped it is a change all the same.
    if (kindsAt(folder_.fileSystem(), place) != before) folder_.noteChange(place.file);
    return settled;
}

bool MemoryRecovery::settle(const MemoryPlace& place) {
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

bool MemoryRecovery::settleBackup(const MemoryPlace& place) {
    if (!isPlainFile(folder_.fileSystem(), place.file)) {
        // A backup its mark does not name may as well be a copy of the player's.
        const bool own = isOwnBackup(place);
        if (!folder_.renameNoReplace(place.backup, place.file)) return false;
        if (!own) {
            folder_.tell("Das Gedächtnis \"" + utf8Of(place.file.filename()) + "\" im Ordner \"" +
                         utf8Of(place.file.parent_path()) + "\" fehlte; die Datei \"" +
                         utf8Of(place.backup.filename()) +
                         "\", die dort lag, ist jetzt das Gedächtnis.");
        }
        return true;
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
    // A backup its mark does not name is kept, even one the memory is a finished rewrite of, as
    // an older version left it: the values in it may be the player's.
    return dropOrKeep(place.backup, comparison->relation == RewriteRelation::Finished
                                        ? unmarkedOwnBackup
                                        : notOwnBackup);
}

// The game's own backup is the very file that was the memory when the rewrite began, with the
// length and the bytes it had then, as its mark says. A copy of the player's is another file,
// however alike, even one that has got the number of a backup deleted before.
bool MemoryRecovery::isOwnBackup(const MemoryPlace& place) {
    LineReader markReader(folder_.fileSystem(), place.backupMark);
    std::string_view line;
    if (!markReader.next(line)) return false;
    const auto mark = backupMarkIn(line);
    if (!mark) return false;
    LineReader backup(folder_.fileSystem(), place.backup);
    if (backup.error() || backup.status().identity.index() != mark->file ||
        backup.status().size != mark->size) {
        return false;
    }
    Checksum bytes;
    backup.addBytesTo(bytes);
    backup.skipRest();
    return !backup.error() && BackupMark{mark->file, bytes.length(), bytes.value()} == *mark;
}

// Once the half-made memory is gone, only the backup holds the memory until it has its name.
bool MemoryRecovery::restoreBackup(const MemoryPlace& place) {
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
bool MemoryRecovery::moveOddCompanionsAside(const MemoryPlace& place) {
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
                     "\" beim Speichern, doch dort stand " + std::string(kindInWords(status.kind)) +
                     ". Was dort stand, heißt jetzt \"" + *newName +
                     "\" und ist sonst unverändert.");
    }
    return true;
}

bool MemoryRecovery::settleUnfinished(const MemoryPlace& place) {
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

std::optional<RewriteComparison> MemoryRecovery::compare(const std::filesystem::path& newer,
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
bool MemoryRecovery::dropOrKeep(const std::filesystem::path& file, std::string_view reason) {
    LineReader reader(folder_.fileSystem(), file);
    const auto mayHold = mayHoldMemoryLines(reader);
    if (!mayHold) {
        folder_.report(file, FileAction::Read, reader.error());
        return false;
    }
    if (!*mayHold) return folder_.remove(file);
    return keepAside(file, reason);
}

bool MemoryRecovery::keepAside(const std::filesystem::path& file, std::string_view reason) {
    const auto newName = moveAside(file);
    if (newName) {
        folder_.tell(fileInFolder(file) + " wurde als \"" + *newName + "\" aufbewahrt. " +
                     std::string(reason));
    }
    return newName.has_value();
}

// Gives a file a new name beside the old one, never taking another file's; the new name, or
// nothing when it failed, which is reported.
std::optional<std::string> MemoryRecovery::moveAside(const std::filesystem::path& file) {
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

// What recovery could not put right is read as it lies, and nothing is rewritten: the memory
// under its name, or the backup when a rewrite was cut off before a new memory was whole.
MemoryPlace MemoryRecovery::asItLies(MemoryPlace place) {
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
        tellOnce_("STEINFALL spielt mit dem Gedächtnis in \"" + utf8Of(place.backup.filename()) +
                  "\", dem Stand vor einem unterbrochenen Speichern.");
        place.file = place.backup;
        place.exists = true;
    }
    for (const auto& name : leftAlone) {
        if (name != place.file) {
            tellOnce_(fileInFolder(name) +
                      " bleibt unberührt, solange STEINFALL nichts dazulernt.");
        }
    }
    place.readOnly = true;
    return place;
}

}  // namespace steinfall

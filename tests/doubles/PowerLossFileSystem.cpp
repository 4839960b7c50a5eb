/*
 * Wraps the real file system and, for successful calls on files directly inside one folder,
 * appends each create, write, truncation, file force, rename, delete and folder force to a change
 * list. Alongside that list it tracks which file id each name stands for, each file's size and
 * each open writing handle. leftAfter replays a prefix of the list onto a model disk, where each
 * file's data and the folder's names are split into forced and pending parts. It then enumerates
 * the folders a power loss could leave: every allowed subset of pending name changes, crossed with
 * a few cuts of each file's pending writes.
 */
#include "doubles/PowerLossFileSystem.h"

#include <fstream>
#include <iterator>
#include <set>

#include "platform/Paths.h"

namespace steinfall {

namespace {

using Change = PowerLossFileSystem::Change;

// A file's data on the disk: what was forced to it, and the changes since.
struct DiskFile {
    // The bytes as of the file's last force, or as found at the start.
    std::string forced;
    // Writes and truncations since that force, in call order, pointing into the recorded change
    // list.
    std::vector<const Change*> unforced;
};

// The disk just before the power goes: each file's data, and the folder's names as forced to
// the disk with the changes of names since.
struct Disk {
    std::vector<DiskFile> files;
    // Name to file id as of the last folder force.
    std::map<std::string, int> forcedNames;
    std::vector<const Change*> unforcedNames;
};

// The data after the changes, of whose writes only the first `bytesKept` bytes arrived.
std::string dataAfter(std::string data, const std::vector<const Change*>& changes,
                      std::size_t bytesKept = std::string::npos) {
    for (const Change* change : changes) {
        // A budget used up exactly by earlier writes drops everything after them, truncations
        // included, because bytesKept counts only written bytes.
        if (bytesKept == 0) break;
        if (change->kind == Change::Truncate) {
            data.resize(change->offset);
            continue;
        }
        const std::size_t kept = std::min(bytesKept, change->bytes.size());
        // A write past the end fills the gap with zeros.
        if (data.size() < change->offset + kept) data.resize(change->offset + kept, '\0');
        data.replace(change->offset, kept, change->bytes, 0, kept);
        // A write that arrived only in part ends the replay, since nothing after it reached the
        // disk; for example, a write of "ab\ncd" at offset 0 with bytesKept 4 leaves "ab\nc".
        if (kept < change->bytes.size()) break;
        bytesKept -= kept;
    }
    return data;
}

bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

// How many of the written bytes to keep so that the cut falls inside a line, near the middle.
std::size_t cutInsideALine(const std::vector<const Change*>& changes) {
    std::string written;
    for (const Change* change : changes) written += change->bytes;
    // Starts at the middle of all written bytes and moves right while either neighbour of the cut
    // is a line end. For "ab\ncd" (size 5) it starts at 2, steps past 3 (both touch the '\n') and
    // settles on 4. A result of 0 means no such cut exists, as with a single byte, and the caller
    // then skips the cut.
    std::size_t cut = std::max<std::size_t>(1, written.size() / 2);
    while (cut < written.size() && (isLineEnd(written[cut - 1]) || isLineEnd(written[cut]))) ++cut;
    return cut < written.size() ? cut : 0;
}

// What a file may hold after the power loss: none of its unforced writes, a cut inside a line,
// or all of them; the first two also followed by zeros up to the length the file had reached.
std::set<std::string> dataLeftOf(const DiskFile& file) {
    std::set<std::string> left{file.forced};
    if (file.unforced.empty()) return left;
    const std::string whole = dataAfter(file.forced, file.unforced);
    std::vector<std::string> cuts{file.forced};
    if (const std::size_t cut = cutInsideALine(file.unforced)) {
        cuts.push_back(dataAfter(file.forced, file.unforced, cut));
    }
    // Both the untouched data and the cut data are kept as they are and also padded with zeros to
    // the length of the whole data; a truncation that makes the whole data shorter leaves them
    // unpadded.
    for (std::string& data : cuts) {
        left.insert(data);
        data.resize(std::max(data.size(), whole.size()), '\0');
        left.insert(data);
    }
    left.insert(whole);
    return left;
}

std::vector<std::string> namesChangedBy(const Change& change) {
    // A rename touches both its old and its new name, so it is ordered against changes of either.
    if (change.kind == Change::Rename) return {change.name, change.newName};
    return {change.name};
}

// Replays only name changes onto a copy of the map and skips writes and forces. names.at() throws
// std::out_of_range when a renamed name is absent, so the list passed in must keep the changes
// that made that name.
std::map<std::string, int> namesAfter(std::map<std::string, int> names,
                                      const std::vector<const Change*>& changes) {
    for (const Change* change : changes) {
        switch (change->kind) {
            case Change::Create:
                names[change->name] = change->file;
                break;
            case Change::Rename:
                names[change->newName] = names.at(change->name);
                names.erase(change->name);
                break;
            case Change::Remove:
                names.erase(change->name);
                break;
            default:
                break;
        }
    }
    return names;
}

// Whether the chosen changes keep each name's own changes in order: none survives without the
// earlier changes of its names.
bool keepsEachNameInOrder(const std::vector<const Change*>& changes, unsigned long chosen) {
    // Rejects the subset when a kept change shares a name with an earlier dropped one. Example:
    // with pending Create a, Rename a to b and Create c, bits 101 pass, but 110 keeps the rename
    // while dropping the create of a, so it fails.
    for (std::size_t later = 0; later < changes.size(); ++later) {
        if (!(chosen >> later & 1)) continue;
        for (std::size_t earlier = 0; earlier < later; ++earlier) {
            if (chosen >> earlier & 1) continue;
            for (const std::string& name : namesChangedBy(*changes[earlier])) {
                for (const std::string& laterName : namesChangedBy(*changes[later])) {
                    if (name == laterName) return false;
                }
            }
        }
    }
    return true;
}

void apply(Disk& disk, const Change& change) {
    switch (change.kind) {
        case Change::Create:
            // Ids come in creation order, so the vector grows to reach the new id, and the new
            // file's data starts empty.
            if (disk.files.size() <= static_cast<std::size_t>(change.file)) {
                disk.files.resize(change.file + 1);
            }
            disk.unforcedNames.push_back(&change);
            break;
        case Change::Write:
        case Change::Truncate:
            disk.files[change.file].unforced.push_back(&change);
            break;
        case Change::ForceFile: {
            DiskFile& file = disk.files[change.file];
            // Folds only this file's pending writes into its forced data; its name may still be
            // pending.
            file.forced = dataAfter(file.forced, file.unforced);
            file.unforced.clear();
            break;
        }
        case Change::Rename:
        case Change::Remove:
            disk.unforcedNames.push_back(&change);
            break;
        case Change::ForceFolder:
            // Folds every pending name change into the forced names.
            disk.forcedNames = namesAfter(disk.forcedNames, disk.unforcedNames);
            disk.unforcedNames.clear();
            break;
    }
}

// Every combination of what each named file may hold.
std::vector<FolderContents> contentsLeft(const std::map<std::string, int>& names,
                                         const Disk& disk) {
    // Starts from one empty folder and multiplies the list, for each name, by that file's possible
    // data: two names with 2 and 3 choices give 6 folders.
    std::vector<FolderContents> all{{}};
    for (const auto& [name, file] : names) {
        std::vector<FolderContents> longer;
        for (const std::string& data : dataLeftOf(disk.files[file])) {
            for (FolderContents contents : all) {
                contents[name] = data;
                longer.push_back(std::move(contents));
            }
        }
        all = std::move(longer);
    }
    return all;
}

std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

PowerLossFileSystem::PowerLossFileSystem(std::filesystem::path folder)
    : folder_(std::move(folder)) {
    // Only regular files directly in the folder are taken; subfolders are skipped.
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
        if (entry.is_regular_file()) {
            forced_[utf8Of(entry.path().filename())] = bytesOf(entry.path());
        }
    }
    // Ids follow the name order of forced_, the same order leftAfter uses to rebuild the disk, so
    // recorded ids match the rebuilt files.
    for (const auto& [name, bytes] : forced_) {
        current_[name] = static_cast<int>(sizes_.size());
        sizes_.push_back(bytes.size());
    }
}

std::vector<LeftByPowerLoss> PowerLossFileSystem::leftAfter(long changesMade,
                                                            PowerLossModel model) const {
    Disk disk;
    for (const auto& [name, bytes] : forced_) {
        disk.forcedNames[name] = static_cast<int>(disk.files.size());
        disk.files.push_back({bytes, {}});
    }
    for (long k = 0; k < changesMade; ++k) apply(disk, changes_[k]);

    // Keyed by the whole folder, so a folder reached by several subsets appears once; its flag
    // becomes true if any in-order subset reaches it.
    std::map<FolderContents, bool> found;  // whether a disk that keeps order may leave it
    const std::vector<const Change*>& pending = disk.unforcedNames;
    // Each bit of chosen keeps one pending name change, so the number of subsets doubles with each
    // pending change.
    for (unsigned long chosen = 0; chosen < 1ul << pending.size(); ++chosen) {
        // The expression is zero only when the set bits are all the low ones: 0b0111 keeps exactly
        // the first three changes, while 0b0101 gives 0b0100 and is not in order.
        const bool inOrder = (chosen & (chosen + 1)) == 0;  // the first n changes
        const bool allowed =
            inOrder || (model == PowerLossModel::Weak && keepsEachNameInOrder(pending, chosen));
        if (!allowed) continue;
        std::vector<const Change*> kept;
        for (std::size_t k = 0; k < pending.size(); ++k) {
            if (chosen >> k & 1) kept.push_back(pending[k]);
        }
        // File data is not tied to the chosen name changes: every file reachable under the kept
        // names gets all cuts of its own pending writes.
        for (FolderContents& contents : contentsLeft(namesAfter(disk.forcedNames, kept), disk)) {
            found[std::move(contents)] |= inOrder;
        }
    }
    std::vector<LeftByPowerLoss> left;
    for (auto& [files, alsoOrdered] : found) left.push_back({files, alsoOrdered});
    return left;
}

std::string PowerLossFileSystem::nameIn(const std::filesystem::path& path) const {
    // Returns an empty string for anything not directly in the watched folder, and callers ignore
    // those calls. The paths are compared lexically, as given.
    return path.parent_path() == folder_ ? utf8Of(path.filename()) : std::string();
}

int PowerLossFileSystem::created(const std::string& name) {
    const int file = static_cast<int>(sizes_.size());
    sizes_.push_back(0);
    current_[name] = file;
    changes_.push_back({.kind = Change::Create, .file = file, .name = name});
    return file;
}

FileError PowerLossFileSystem::open(const std::filesystem::path& path, OpenMode mode,
                                    FileHandle& opened) {
    const std::string name = nameIn(path);
    // Checked before the open, which may create the file, to tell a new name from an existing one.
    const bool existed = current_.contains(name);
    const FileError error = FileSystem::open(path, mode, opened);
    // Failed opens, opens for reading and opens outside the folder are neither recorded nor
    // tracked.
    if (error || mode == OpenMode::Read || name.empty()) return error;
    const int file = existed ? current_.at(name) : created(name);
    writing_[opened] = {file, 0, mode == OpenMode::Append || mode == OpenMode::CreateToAppend};
    return error;
}

FileError PowerLossFileSystem::write(FileHandle file, std::string_view bytes) {
    const FileError error = FileSystem::write(file, bytes);
    const auto writing = writing_.find(file);
    if (error || writing == writing_.end()) return error;
    Writing& to = writing->second;
    // An appending handle writes at the file's current size, whatever other handles wrote. For
    // example, a size of 10 and a 4-byte append give offset 10, position 14 and size 14.
    const std::uintmax_t offset = to.appending ? sizes_[to.file] : to.position;
    changes_.push_back(
        {.kind = Change::Write, .file = to.file, .offset = offset, .bytes = std::string(bytes)});
    to.position = offset + bytes.size();
    sizes_[to.file] = std::max(sizes_[to.file], to.position);
    return error;
}

FileError PowerLossFileSystem::sync(FileHandle file) {
    const FileError error = FileSystem::sync(file);
    const auto writing = writing_.find(file);
    if (!error && writing != writing_.end()) {
        changes_.push_back({.kind = Change::ForceFile, .file = writing->second.file});
    }
    return error;
}

FileError PowerLossFileSystem::truncate(FileHandle file, std::uintmax_t size) {
    const FileError error = FileSystem::truncate(file, size);
    const auto writing = writing_.find(file);
    if (!error && writing != writing_.end()) {
        changes_.push_back(
            {.kind = Change::Truncate, .file = writing->second.file, .offset = size});
        sizes_[writing->second.file] = size;
    }
    return error;
}

FileError PowerLossFileSystem::close(FileHandle file) {
    // Forgotten whatever close returns, so later calls on this handle are not recorded.
    writing_.erase(file);
    return FileSystem::close(file);
}

FileError PowerLossFileSystem::renameNoReplace(const std::filesystem::path& from,
                                               const std::filesystem::path& to) {
    return renamed(FileSystem::renameNoReplace(from, to), from, to);
}

FileError PowerLossFileSystem::rename(const std::filesystem::path& from,
                                      const std::filesystem::path& to) {
    return renamed(FileSystem::rename(from, to), from, to);
}

FileError PowerLossFileSystem::renamed(FileError error, const std::filesystem::path& from,
                                       const std::filesystem::path& to) {
    const std::string name = nameIn(from);
    const std::string newName = nameIn(to);
    // A failed rename, or one into or out of the folder, is not recorded; current_.at() requires
    // the old name to be tracked.
    if (!error && !name.empty() && !newName.empty()) {
        changes_.push_back({.kind = Change::Rename, .name = name, .newName = newName});
        current_[newName] = current_.at(name);
        current_.erase(name);
    }
    return error;
}

FileError PowerLossFileSystem::remove(const std::filesystem::path& path) {
    const FileError error = FileSystem::remove(path);
    const std::string name = nameIn(path);
    if (!error && !name.empty()) {
        changes_.push_back({.kind = Change::Remove, .name = name});
        current_.erase(name);
    }
    return error;
}

FileError PowerLossFileSystem::syncFolder(const std::filesystem::path& folder) {
    const FileError error = FileSystem::syncFolder(folder);
    // Forces of any other folder are not recorded.
    if (!error && folder == folder_) changes_.push_back({.kind = Change::ForceFolder});
    return error;
}

}  // namespace steinfall

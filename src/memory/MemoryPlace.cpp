#include "memory/MemoryPlace.h"

#include "files/WorkingFolder.h"
#include "platform/Paths.h"

namespace steinfall {

namespace {

using std::filesystem::file_type;
using std::filesystem::perms;

std::string quoted(const std::filesystem::path& path) {
    return "\"" + utf8Of(path) + "\"";
}

// Write bits count for root too, who may write anything: the player sets them to keep the game
// from changing a file or a folder.
bool hasWriteBits(const FileStatus& status) {
    constexpr perms writeBits = perms::owner_write | perms::group_write | perms::others_write;
    return (status.permissions & writeBits) != perms::none;
}

}  // namespace

std::string_view kindInWords(file_type kind) {
    switch (kind) {
        case file_type::directory:
            return "ein Ordner";
        case file_type::symlink:
            return "eine Verknüpfung";
        case file_type::fifo:
            return "eine benannte Pipe";
        case file_type::socket:
            return "ein Socket";
        case file_type::character:
        case file_type::block:
            return "ein Gerät";
        default:
            return "keine gewöhnliche Datei";
    }
}

namespace {

// A companion keeps the memory's stem, unless that would give the memory's own name.
std::filesystem::path companion(const std::filesystem::path& file, std::string_view extension) {
    std::filesystem::path sibling = file;
    sibling.replace_extension(pathOfUtf8(extension));
    if (sibling == file) sibling += pathOfUtf8(extension);
    return sibling;
}

// Where the memory is found, and how to get at it.
class MemorySearch {
public:
    explicit MemorySearch(FileSystem& fileSystem) : fileSystem_(fileSystem) {}

    // linkTo, when the memory is reached through a link: what the notice says of the link.
    MemoryLocation placeAt(const std::filesystem::path& file, bool exists,
                           const std::string& linkTo);
    MemoryLocation followLink(const std::filesystem::path& link);

private:
    bool writable(const std::filesystem::path& file, const FileStatus& status) {
        return hasWriteBits(status) && fileSystem_.mayWrite(file);
    }

    FileSystem& fileSystem_;
};

MemoryLocation MemorySearch::placeAt(const std::filesystem::path& file, bool exists,
                                     const std::string& linkTo) {
    const auto backup = companion(file, ".bak");
    MemoryPlace place{file, backup, std::filesystem::path(backup) += ".id", companion(file, ".tmp"),
                      exists};
    const std::string toLink = linkTo.empty() ? "" : linkTo + ". ";
    std::string notice;
    FileStatus status;
    if (exists && !fileSystem_.statusAt(file, Links::Follow, status) && !writable(file, status)) {
        place.readOnly = true;
        notice = toLink + fileInFolder(file) +
                 " ist schreibgeschützt: STEINFALL spielt mit diesem Gedächtnis, lernt aber "
                 "nichts dazu, solange das so bleibt.";
    } else if (!namesMayChangeIn(fileSystem_, file.parent_path())) {
        place.readOnly = true;
        notice = toLink + "Der Ordner " + quoted(file.parent_path()) + " ist schreibgeschützt: " +
                 (exists ? "STEINFALL spielt mit dem Gedächtnis darin, lernt aber"
                         : "STEINFALL legt darin kein Gedächtnis an und lernt") +
                 " nichts dazu, solange das so bleibt.";
    } else {
        if (!linkTo.empty()) {
            notice = linkTo + (exists ? ": STEINFALL liest und lernt in dieser Datei."
                                      : ": STEINFALL legt sein Gedächtnis dort an.");
        }
        // A rewrite writes a new file under this name; the other name keeps the old one. Nothing
        // is lost, and the game learns on.
        if (exists && status.links > 1) {
            notice += (notice.empty() ? "" : " ") + fileInFolder(file) +
                      " hat noch einen weiteren Namen (eine feste Verknüpfung). Sobald STEINFALL "
                      "hier dazulernt, sind es zwei getrennte Gedächtnisse; das unter dem anderen "
                      "Namen behält den bisherigen Stand.";
        }
    }
    return {place, std::move(notice), {}};
}

MemoryLocation unusable(std::string notice) {
    return {std::nullopt,
            std::move(notice) +
                " STEINFALL verändert daran nichts, spielt ohne Gedächtnis und lernt nichts dazu.",
            {}};
}

// A link is followed to the file it points to, which is read and rewritten where it lies. A
// link to a file not there yet creates it there, when its folder exists.
MemoryLocation MemorySearch::followLink(const std::filesystem::path& link) {
    const std::string isLink = fileInFolder(link) + " ist eine Verknüpfung auf ";
    std::filesystem::path target;
    const FileError resolving = fileSystem_.finalPath(link, target);
    if (!resolving) {
        FileStatus status;
        if (const FileError error = fileSystem_.statusAt(target, Links::Follow, status)) {
            return {std::nullopt, {}, error};
        }
        if (status.kind != file_type::regular) {
            return unusable(isLink + quoted(target) + ", und dort steht " +
                            std::string(kindInWords(status.kind)) + ".");
        }
        return placeAt(target, true, isLink + quoted(target));
    }
    std::filesystem::path pointsTo;
    if (const FileError error = fileSystem_.linkTarget(link, pointsTo)) {
        return {std::nullopt, {}, error};
    }
    if (pointsTo.is_relative()) pointsTo = link.parent_path() / pointsTo;
    if (resolving.kind == FileError::LinkLoop) {
        return unusable(isLink + quoted(pointsTo) + ", die im Kreis führt.");
    }
    std::filesystem::path folder;
    FileStatus status;
    // A missing folder, or a chain of links that ends nowhere.
    if (fileSystem_.finalPath(pointsTo.parent_path(), folder) ||
        !fileSystem_.statusAt(pointsTo, Links::Keep, status)) {
        return unusable(isLink + quoted(pointsTo) + ", die ins Leere führt.");
    }
    const auto newFile = folder / pointsTo.filename();
    return placeAt(newFile, false, isLink + quoted(newFile));
}

}  // namespace

MemoryLocation locateMemory(FileSystem& fileSystem, const std::filesystem::path& memoryInFolder) {
    MemorySearch search(fileSystem);
    FileStatus status;
    if (const FileError error = fileSystem.statusAt(memoryInFolder, Links::Keep, status)) {
        if (error.kind != FileError::Missing) return {std::nullopt, {}, error};
        return search.placeAt(memoryInFolder, false, {});
    }
    if (status.kind == file_type::symlink) return search.followLink(memoryInFolder);
    if (status.kind != file_type::regular) {
        return unusable("An der Stelle der Datei " + quoted(memoryInFolder.filename()) +
                        " im Ordner " + quoted(memoryInFolder.parent_path()) + " steht " +
                        std::string(kindInWords(status.kind)) + ".");
    }
    return search.placeAt(memoryInFolder, true, {});
}

bool namesMayChangeIn(FileSystem& fileSystem, const std::filesystem::path& folder) {
    FileStatus status;
    return !fileSystem.statusAt(folder, Links::Follow, status) && hasWriteBits(status) &&
           fileSystem.mayChangeNamesIn(folder);
}

}  // namespace steinfall

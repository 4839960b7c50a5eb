#include "memory/MemoryPlace.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace steinfall {

namespace {

std::string quoted(const std::filesystem::path& path) {
    return "\"" + path.string() + "\"";
}

std::string fileInFolder(const std::filesystem::path& file) {
    return "Die Datei " + quoted(file.filename()) + " im Ordner " + quoted(file.parent_path());
}

std::string_view kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "ein Ordner";
    if (S_ISFIFO(mode)) return "eine benannte Pipe";
    if (S_ISSOCK(mode)) return "ein Socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "ein Gerät";
    return "keine gewöhnliche Datei";
}

// A companion keeps the memory's stem, unless that would give the memory's own name.
std::filesystem::path companion(const std::filesystem::path& file, std::string_view extension) {
    std::filesystem::path sibling = file;
    sibling.replace_extension(extension);
    if (sibling == file) sibling += extension;
    return sibling;
}

bool writable(const std::filesystem::path& path, mode_t mode) {
    // Write bits count for root too, who may write anything.
    return (mode & 0222) != 0 && ::access(path.c_str(), W_OK) == 0;
}

MemoryLocation placeAt(const std::filesystem::path& file, bool exists, std::string notice) {
    MemoryPlace place{file, companion(file, ".bak"), companion(file, ".tmp"), exists, false};
    struct stat status {};
    if (exists && ::stat(file.c_str(), &status) == 0 && !writable(file, status.st_mode)) {
        place.readOnly = true;
        notice += (notice.empty() ? "" : " ") + fileInFolder(file) +
                  " ist schreibgeschützt: STEINFALL spielt mit diesem Gedächtnis, lernt aber "
                  "nichts dazu, solange das so bleibt.";
    } else if (::access(file.parent_path().c_str(), W_OK | X_OK) != 0) {
        place.readOnly = true;
        notice += (notice.empty() ? "" : " ") + std::string("Der Ordner ") +
                  quoted(file.parent_path()) +
                  " ist schreibgeschützt: STEINFALL spielt mit dem Gedächtnis darin, lernt aber "
                  "nichts dazu, solange das so bleibt.";
    }
    return {place, std::move(notice), 0};
}

MemoryLocation unusable(std::string notice) {
    return {std::nullopt,
            std::move(notice) +
                " STEINFALL verändert daran nichts, spielt ohne Gedächtnis und lernt nichts dazu.",
            0};
}

// A link is followed to the file it points to, which is read and rewritten where it lies. A
// link to a file not there yet creates it there, when its folder exists.
MemoryLocation followLink(const std::filesystem::path& link) {
    const std::string isLink = fileInFolder(link) + " ist eine Verknüpfung auf ";
    std::error_code error;
    const auto target = std::filesystem::canonical(link, error);
    if (!error) {
        struct stat status {};
        if (::stat(target.c_str(), &status) != 0) return {std::nullopt, {}, errno};
        if (!S_ISREG(status.st_mode)) {
            return unusable(isLink + quoted(target) + ", und dort steht " +
                            std::string(kindOf(status.st_mode)) + ".");
        }
        return placeAt(target, true,
                       isLink + quoted(target) + ": STEINFALL liest und lernt in dieser Datei.");
    }
    auto pointsTo = std::filesystem::read_symlink(link, error);
    if (error) return {std::nullopt, {}, error.value()};
    if (pointsTo.is_relative()) pointsTo = link.parent_path() / pointsTo;
    const auto folder = std::filesystem::canonical(pointsTo.parent_path(), error);
    struct stat status {};
    // A missing folder, or a chain of links that ends nowhere.
    if (error || ::lstat(pointsTo.c_str(), &status) == 0) {
        return unusable(isLink + quoted(pointsTo) + ", die ins Leere führt.");
    }
    const auto newFile = folder / pointsTo.filename();
    return placeAt(newFile, false,
                   isLink + quoted(newFile) + ": STEINFALL legt sein Gedächtnis dort an.");
}

}  // namespace

MemoryLocation locateMemory(const std::filesystem::path& memoryInFolder) {
    struct stat status {};
    if (::lstat(memoryInFolder.c_str(), &status) != 0) {
        if (errno != ENOENT) return {std::nullopt, {}, errno};
        return placeAt(memoryInFolder, false, {});
    }
    if (S_ISLNK(status.st_mode)) return followLink(memoryInFolder);
    if (!S_ISREG(status.st_mode)) {
        return unusable("An der Stelle der Datei " + quoted(memoryInFolder.filename()) +
                        " im Ordner " + quoted(memoryInFolder.parent_path()) + " steht " +
                        std::string(kindOf(status.st_mode)) + ".");
    }
    return placeAt(memoryInFolder, true, {});
}

}  // namespace steinfall

#include "files/WorkingFolder.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "files/FileWriter.h"
#include "files/Windows1252.h"

namespace steinfall {

namespace {

std::string_view verbOf(FileAction action) {
    switch (action) {
        case FileAction::Read:
            return "gelesen";
        case FileAction::Write:
            return "geschrieben";
        case FileAction::Rename:
            return "umbenannt";
        case FileAction::Remove:
            return "gelöscht";
    }
    return "bearbeitet";
}

std::string reasonOf(int error) {
    switch (error) {
        case EACCES:
        case EPERM:
            return "keine Berechtigung";
        case EROFS:
            return "der Datenträger ist schreibgeschützt";
        case ENOSPC:
        case EDQUOT:
            return "der Datenträger ist voll";
        case ENOENT:
            return "Datei oder Ordner fehlt";
        case EEXIST:
            return "unter dem neuen Namen liegt schon eine Datei";
        case EISDIR:
            return "an ihrer Stelle steht ein Ordner";
        case notAPlainFile:
        case ENXIO:
            return "an ihrer Stelle steht keine gewöhnliche Datei";
        case ESTALE:
            return "sie wurde währenddessen von außen geändert";
        case EIO:
            return "Lese- oder Schreibfehler des Datenträgers";
        default:
            return "Systemfehler " + std::to_string(error);
    }
}

void addOnce(std::vector<std::string>& messages, std::string message) {
    if (std::find(messages.begin(), messages.end(), message) == messages.end()) {
        messages.push_back(std::move(message));
    }
}

}  // namespace

WorkingFolder::WorkingFolder(std::filesystem::path folder, FileSystem& fileSystem)
    : folder_(std::move(folder)), fileSystem_(fileSystem) {}

bool WorkingFolder::append(std::string_view name, std::string_view text) {
    const auto path = pathOf(name);
    bool created = false;
    // Never waits on a pipe in the file's place.
    int fd = fileSystem_.open(path, O_WRONLY | O_APPEND | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0 && errno == ENOENT) {
        fd = fileSystem_.open(path, O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        created = fd >= 0;
    }
    if (fd < 0) {
        report(path, FileAction::Write, errno);
        return false;
    }
    struct stat before {};
    int error = ::fstat(fd, &before) != 0  ? errno
                : !S_ISREG(before.st_mode) ? notAPlainFile
                                           : writeAll(fileSystem_, fd, utf8ToWindows1252(text));
    Aftermath aftermath = Aftermath::Unchanged;
    if (error != 0 && S_ISREG(before.st_mode)) {
        const int undone =
            created ? fileSystem_.unlink(path) : fileSystem_.ftruncate(fd, before.st_size);
        if (undone != 0) aftermath = Aftermath::Changed;
    }
    if (fileSystem_.close(fd) != 0 && error == 0) error = errno;
    if (error != 0) report(path, FileAction::Write, error, aftermath);
    return error == 0;
}

bool WorkingFolder::replace(std::string_view name, std::string_view text) {
    const auto path = pathOf(name);
    const auto temporary = pathOf(std::string(name) + ".tmp");
    auto writer = std::make_unique<FileWriter>(fileSystem_, temporary);
    if (writer->error() == EEXIST) {
        // Left by a run that was killed while writing it: only one game works in a folder.
        fileSystem_.unlink(temporary);
        writer = std::make_unique<FileWriter>(fileSystem_, temporary);
    }
    writer->write(utf8ToWindows1252(text));
    if (!writer->finish()) {
        report(path, FileAction::Write, writer->error());
        return false;
    }
    if (fileSystem_.rename(temporary, path) != 0) {
        report(path, FileAction::Write, errno);
        return false;
    }
    writer->keep();
    return syncFolderOf(path, Aftermath::Changed);
}

bool WorkingFolder::createIfMissing(std::string_view name) {
    const auto path = pathOf(name);
    const int fd = fileSystem_.open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 && fileSystem_.close(fd) == 0) return true;
    if (fd < 0 && errno == EEXIST) return true;
    report(path, FileAction::Write, errno, fd >= 0 ? Aftermath::Changed : Aftermath::Unchanged);
    return false;
}

std::optional<bool> WorkingFolder::probe(std::string_view name) {
    if (!createIfMissing(name)) return std::nullopt;
    LineReader reader = read(name);
    std::string_view line;
    const bool hasLine = reader.next(line);
    if (reader.error() != 0) {
        report(pathOf(name), FileAction::Read, reader.error());
        return std::nullopt;
    }
    return hasLine;
}

bool WorkingFolder::renameNoReplace(const std::filesystem::path& from,
                                    const std::filesystem::path& to) {
    if (fileSystem_.renameNoReplace(from, to) == 0) return true;
    report(from, FileAction::Rename, errno);
    return false;
}

bool WorkingFolder::remove(const std::filesystem::path& file) {
    if (fileSystem_.unlink(file) == 0) return true;
    report(file, FileAction::Remove, errno);
    return false;
}

bool WorkingFolder::syncFolderOf(const std::filesystem::path& file, Aftermath aftermath) {
    const auto folder = file.parent_path();
    const int fd = fileSystem_.open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int error = fd < 0 ? errno : fileSystem_.fsync(fd) != 0 ? errno : 0;
    if (fd >= 0) fileSystem_.close(fd);
    // Some file systems cannot force a folder; their changes of names are made all the same.
    if (error == 0 || error == EINVAL) return true;
    report(file, FileAction::Write, error, aftermath);
    return false;
}

void WorkingFolder::report(const std::filesystem::path& file, FileAction action, int error,
                           Aftermath aftermath, std::string_view detail) {
    std::string message = "Die Datei \"" + file.filename().string() + "\" im Ordner \"" +
                          file.parent_path().string() + "\" konnte nicht " +
                          std::string(verbOf(action)) + " werden (" + reasonOf(error) + ").";
    if (!detail.empty()) message += " " + std::string(detail);
    addOnce(messages_.problems, std::move(message));
    if (aftermath == Aftermath::Changed) messages_.filesUnchanged = false;
}

void WorkingFolder::tell(std::string notice) {
    addOnce(messages_.notices, std::move(notice));
}

Messages WorkingFolder::takeMessages() {
    return std::exchange(messages_, {});
}

}  // namespace steinfall

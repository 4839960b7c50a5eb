#include "files/WorkingFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
        case EISDIR:
            return "an ihrer Stelle steht ein Ordner";
        default:
            return "Systemfehler " + std::to_string(error);
    }
}

}  // namespace

WorkingFolder::WorkingFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::filesystem::path WorkingFolder::pathOf(std::string_view name) const {
    return folder_ / name;
}

bool WorkingFolder::exists(std::string_view name) const {
    struct stat info {};
    return ::stat(pathOf(name).c_str(), &info) == 0;
}

bool WorkingFolder::append(std::string_view name, std::string_view text) {
    const auto path = pathOf(name);
    bool created = false;
    int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
        fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        created = fd >= 0;
    }
    if (fd < 0) {
        report(name, FileAction::Write, errno);
        return false;
    }
    struct stat before {};
    int error = ::fstat(fd, &before) == 0 ? writeAll(fd, utf8ToWindows1252(text)) : errno;
    if (error != 0) {
        if (created) {
            ::unlink(path.c_str());
        } else if (::ftruncate(fd, before.st_size) != 0) {
            error = errno;
        }
    }
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) report(name, FileAction::Write, error);
    return error == 0;
}

bool WorkingFolder::replace(std::string_view name, std::string_view text) {
    const std::string temporary = std::string(name) + ".tmp";
    FileWriter writer(pathOf(temporary));
    writer.write(utf8ToWindows1252(text));
    if (!writer.finish()) {
        ::unlink(pathOf(temporary).c_str());
        report(name, FileAction::Write, writer.error());
        return false;
    }
    if (::rename(pathOf(temporary).c_str(), pathOf(name).c_str()) != 0) {
        report(name, FileAction::Write, errno);
        ::unlink(pathOf(temporary).c_str());
        return false;
    }
    syncFolder();
    return true;
}

bool WorkingFolder::createIfMissing(std::string_view name) {
    const int fd = ::open(pathOf(name).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return ::close(fd) == 0;
    if (errno == EEXIST) return true;
    report(name, FileAction::Write, errno);
    return false;
}

std::optional<bool> WorkingFolder::probe(std::string_view name) {
    if (!createIfMissing(name)) return std::nullopt;
    const auto lines = countLines(name, 1);
    if (!lines) return std::nullopt;
    return *lines > 0;
}

std::optional<long> WorkingFolder::countLines(std::string_view name, long atMost) {
    LineReader reader = read(name);
    long lines = 0;
    std::string_view line;
    while (lines < atMost && reader.next(line)) ++lines;
    if (reader.error() != 0) {
        report(name, FileAction::Read, reader.error());
        return std::nullopt;
    }
    return lines;
}

bool WorkingFolder::rename(std::string_view from, std::string_view to) {
    if (::rename(pathOf(from).c_str(), pathOf(to).c_str()) != 0) {
        report(from, FileAction::Rename, errno);
        return false;
    }
    syncFolder();
    return true;
}

bool WorkingFolder::remove(std::string_view name) {
    if (::unlink(pathOf(name).c_str()) != 0) {
        report(name, FileAction::Remove, errno);
        return false;
    }
    syncFolder();
    return true;
}

// Best effort: some file systems cannot sync a directory, and the change of names has been made.
void WorkingFolder::syncFolder() {
    const int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

void WorkingFolder::report(std::string_view name, FileAction action, int error) {
    std::string message = "Die Datei \"" + std::string(name) + "\" im Ordner \"" +
                          folder_.string() + "\" konnte nicht " + std::string(verbOf(action)) +
                          " werden (" + reasonOf(error) + ").";
    if (std::find(problems_.begin(), problems_.end(), message) == problems_.end()) {
        problems_.push_back(std::move(message));
    }
}

std::vector<std::string> WorkingFolder::takeProblems() {
    return std::exchange(problems_, {});
}

}  // namespace steinfall

/*
 * Carries out the game's file operations in its folder and gathers their failures as German
 * messages. A failed operation calls report. report builds the sentence from fileInFolder, verbOf
 * and reasonOf, adds it once, and records the file's family as failed, while noteChange records
 * families the game changed itself. filesUnchanged turns false when a failure leaves a change, or
 * when failure and change meet in one family. takeMessages hands everything over and clears both
 * family sets, so families are only compared within one batch.
 */
#include "files/WorkingFolder.h"

#include <algorithm>
#include <utility>

#include "files/FileWriter.h"
#include "files/Windows1252.h"
#include "platform/OpenFile.h"
#include "platform/Paths.h"

namespace steinfall {

namespace {

// A file's family: its folder and its name up to the first dot, so that "Datensammlung.txt",
// ".bak", ".tmp" and ".bak.id" are one.
std::filesystem::path familyOf(const std::filesystem::path& file) {
    // Without a dot, find gives npos and substr keeps the whole name. A name starting with a dot
    // gives an empty name, so its family is the folder itself.
    const std::string name = utf8Of(file.filename());
    return file.parent_path() / pathOfUtf8(name.substr(0, name.find('.')));
}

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
    // Reached only by a value outside the four enumerators.
    return "bearbeitet";
}

}  // namespace

std::string reasonOf(FileError error) {
    switch (error.kind) {
        case FileError::NoPermission:
            return "keine Berechtigung";
        case FileError::ReadOnlyDisk:
            return "der Datenträger ist schreibgeschützt";
        case FileError::DiskFull:
            return "der Datenträger ist voll";
        case FileError::Missing:
            return "Datei oder Ordner fehlt";
        case FileError::Exists:
            return "unter dem neuen Namen liegt schon eine Datei";
        case FileError::Folder:
            return "an ihrer Stelle steht ein Ordner";
        case FileError::NotAPlainFile:
            return "an ihrer Stelle steht keine gewöhnliche Datei";
        case FileError::ChangedMeanwhile:
            return "sie wurde währenddessen von außen geändert";
        case FileError::DiskError:
            return "Lese- oder Schreibfehler des Datenträgers";
        case FileError::InUse:
            return "sie wird gerade von einem anderen Programm benutzt";
        case FileError::LinkLoop:
            return "ihre Verknüpfungen führen im Kreis";
        case FileError::None:
        case FileError::HeldByAnother:
        case FileError::Other:
            break;
    }
    // None, HeldByAnother, Other and any unlisted kind fall back to the system number, as in
    // "Systemfehler 5".
    return "Systemfehler " + std::to_string(error.systemNumber);
}

namespace {

// Compares the whole text, so the same failure reported twice in a batch is shown once.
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
    FileError error;
    // Never waits on a pipe in the file's place.
    OpenFile file(fileSystem_, path, OpenMode::Append, error);
    // Missing on the plain append open means no file is there, so one is created. created then
    // makes the undo a removal instead of a truncation.
    const bool created = error.kind == FileError::Missing;
    if (created) file = OpenFile(fileSystem_, path, OpenMode::CreateToAppend, error);
    if (error) {
        report(path, FileAction::Write, error);
        return false;
    }
    FileStatus before;
    error = file.status(before);
    // Only a regular file is written. Anything else fails with NotAPlainFile and, since nothing
    // was written, is not undone either.
    const bool plain = before.kind == std::filesystem::file_type::regular;
    if (!error) error = plain ? file.write(utf8ToWindows1252(text)) : FileError::NotAPlainFile;
    Aftermath aftermath = Aftermath::Unchanged;
    if (error && plain) {
        // The undo removes a created file, or cuts an existing one back to its earlier size: a
        // 120-byte file whose write failed goes back to 120 bytes. Only a failed undo makes the
        // report say Changed.
        const FileError undone = created ? fileSystem_.remove(path) : file.truncate(before.size);
        if (undone) aftermath = Aftermath::Changed;
    }
    const FileError closed = file.close();
    // Once the text is in, a failing close cannot take it back: the file has changed.
    if (!error && closed) aftermath = Aftermath::Changed;
    // A close error becomes the reason only when the write succeeded; otherwise the write's own
    // error is the one reported.
    if (!error) error = closed;
    if (error) report(path, FileAction::Write, error, aftermath);
    return !error;
}

bool WorkingFolder::replace(std::string_view name, std::string_view text) {
    const auto path = pathOf(name);
    // "X.txt" writes "X.txt.tmp", which is in the same family as the file it replaces.
    const auto temporary = pathOf(std::string(name) + ".tmp");
    auto writer = std::make_unique<FileWriter>(fileSystem_, temporary);
    if (writer->error().kind == FileError::Exists) {
        // Left by a run that was killed while writing it: only one game works in a folder.
        fileSystem_.remove(temporary);
        writer = std::make_unique<FileWriter>(fileSystem_, temporary);
    }
    writer->write(utf8ToWindows1252(text));
    const FileError error =
        writer->finish() ? fileSystem_.rename(temporary, path) : writer->error();
    if (!error) {
        writer->keep();
        // The new content already holds the name, so a failed folder sync is reported as a change.
        return syncFolderOf(path, Aftermath::Changed);
    }
    report(path, FileAction::Write, error);
    // A discard that fails leaves the temporary behind. It is reported as a change, with a note
    // that the next replace of this name replaces it.
    if (const FileError left = writer->discard()) {
        report(temporary, FileAction::Remove, left, Aftermath::Changed,
               "Sie ist vom Schreiben übrig, und STEINFALL ersetzt sie, wenn es \"" +
                   std::string(name) + "\" das nächste Mal schreibt.");
    }
    return false;
}

bool WorkingFolder::createIfMissing(std::string_view name) {
    const auto path = pathOf(name);
    FileError error;
    OpenFile file(fileSystem_, path, OpenMode::Create, error);
    // An existing file counts as success and is left untouched.
    if (error.kind == FileError::Exists) return true;
    const bool created = !error;
    if (created) error = file.close();
    if (!error) return true;
    // A file that was created but failed to close is still on disk, so the report counts it as a
    // change.
    report(path, FileAction::Write, error, created ? Aftermath::Changed : Aftermath::Unchanged);
    return false;
}

std::optional<bool> WorkingFolder::probe(std::string_view name) {
    // createIfMissing has already reported its failure. Nothing here means the answer is unknown.
    if (!createIfMissing(name)) return std::nullopt;
    LineReader reader = read(name);
    std::string_view line;
    const bool hasLine = reader.next(line);
    if (reader.error()) {
        report(pathOf(name), FileAction::Read, reader.error());
        return std::nullopt;
    }
    // True when at least one line could be read. A file just created empty gives false.
    return hasLine;
}

bool WorkingFolder::renameNoReplace(const std::filesystem::path& from,
                                    const std::filesystem::path& to) {
    const FileError error = fileSystem_.renameNoReplace(from, to);
    if (error) report(from, FileAction::Rename, error);
    return !error;
}

bool WorkingFolder::remove(const std::filesystem::path& file) {
    const FileError error = fileSystem_.remove(file);
    if (error) report(file, FileAction::Remove, error);
    return !error;
}

bool WorkingFolder::syncFolderOf(const std::filesystem::path& file, Aftermath aftermath) {
    // Syncs the file's parent folder, not the file itself.
    const FileError error = fileSystem_.syncFolder(file.parent_path());
    if (error) report(file, FileAction::Write, error, aftermath);
    return !error;
}

void WorkingFolder::report(const std::filesystem::path& file, FileAction action, FileError error,
                           Aftermath aftermath, std::string_view detail) {
    std::string message = fileInFolder(file) + " konnte nicht " + std::string(verbOf(action)) +
                          " werden (" + reasonOf(error) + ").";
    if (!detail.empty()) message += " " + std::string(detail);
    addOnce(messages_.problems, std::move(message));
    failedFamilies_.insert(familyOf(file));
    // Example: noteChange on the memory file, then a failure removing its backup. Both are one
    // family, so the batch is no longer called unchanged.
    if (aftermath == Aftermath::Changed || changedFamilies_.contains(familyOf(file))) {
        messages_.filesUnchanged = false;
    }
}

void WorkingFolder::noteChange(const std::filesystem::path& file) {
    changedFamilies_.insert(familyOf(file));
    // This mirrors report: a change after a failure in the same family also clears filesUnchanged,
    // so the order of the two calls does not matter.
    if (failedFamilies_.contains(familyOf(file))) messages_.filesUnchanged = false;
}

void WorkingFolder::reportLock(FileError error) {
    addOnce(messages_.problems, "Der Ordner \"" + utf8Of(folder_) +
                                    "\" konnte nicht für dieses Spiel gesperrt werden (" +
                                    reasonOf(error) + ").");
}

void WorkingFolder::tell(std::string notice) {
    addOnce(messages_.notices, std::move(notice));
}

Messages WorkingFolder::takeMessages() {
    changedFamilies_.clear();
    failedFamilies_.clear();
    // Returns the gathered messages and leaves default ones behind: both lists empty and
    // filesUnchanged true.
    return std::exchange(messages_, {});
}

std::string fileInFolder(const std::filesystem::path& file) {
    // Names the file first and its folder second, both through utf8Of.
    return "Die Datei \"" + utf8Of(file.filename()) + "\" im Ordner \"" +
           utf8Of(file.parent_path()) + "\"";
}

}  // namespace steinfall

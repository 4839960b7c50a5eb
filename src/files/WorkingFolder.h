#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/LineReader.h"

namespace steinfall {

enum class FileAction { Read, Write, Rename, Remove };

// The directory the game keeps its files in, and every operation on them. A failed operation
// leaves the files as they were, is collected as a German message for the user and never throws.
class WorkingFolder {
public:
    explicit WorkingFolder(std::filesystem::path folder);

    const std::filesystem::path& path() const { return folder_; }
    std::filesystem::path pathOf(std::string_view name) const;
    bool exists(std::string_view name) const;

    // The game's texts are UTF-8; these two write them as Windows-1252, the files' code page.
    // Appends at the end, creating the file when it is missing.
    bool append(std::string_view name, std::string_view text);
    // Writes the file anew. The new content replaces the old only once it is complete on disk.
    bool replace(std::string_view name, std::string_view text);

    // Creates the file empty when it is missing; an existing one stays as it is.
    bool createIfMissing(std::string_view name);

    // Start-up's look at a file: created when missing, then asked whether it holds a line. It
    // stops at the first line, so a long log costs nothing.
    std::optional<bool> probe(std::string_view name);

    // Counts lines up to atMost. Nullopt when the file cannot be read.
    std::optional<long> countLines(std::string_view name, long atMost);

    // Replaces `to` by `from` at once; the change of names is on disk when this returns.
    bool rename(std::string_view from, std::string_view to);
    bool remove(std::string_view name);

    // The reader's failures are for its user to report: a missing file may be fine.
    LineReader read(std::string_view name) const { return LineReader(pathOf(name)); }

    void report(std::string_view name, FileAction action, int error);
    bool hasProblems() const { return !problems_.empty(); }
    // The messages gathered since the last call, each once.
    std::vector<std::string> takeProblems();

private:
    void syncFolder();

    std::filesystem::path folder_;
    std::vector<std::string> problems_;
};

}  // namespace steinfall

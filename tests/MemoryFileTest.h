#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "BackupMarkOf.h"
#include "MemoryHeader.h"
#include "TempFolder.h"
#include "doubles/FixedClock.h"
#include "memory/MemoryEdits.h"
#include "memory/MemoryFile.h"

namespace steinfall {

// Where a file is kept aside, by the fixed clock.
inline const std::string keptName = "Datensammlung-2026-03-05-0907.bak";

// A data line of a position of one fill, with its line end.
inline std::string line(char fill, double value) {
    return memoryLine('-', std::string(42, fill), value) + "\r\n";
}

// A memory in a folder of its own, on the real file system.
class MemoryFileTest : public testing::Test {
protected:
    TempFolder temp;
    FixedClock clock;
    WorkingFolder folder{temp.path()};
    MemoryFile memory{folder, clock, [] { return memoryHeader; }};

    std::string content() const { return temp.read("Datensammlung.txt"); }
    std::vector<std::string> dataLines() {
        std::vector<std::string> seen;
        memory.forEachDataLine([&](MemoryLine data) { seen.emplace_back(data.text); });
        return seen;
    }
    bool reward(char fill) {
        GoodMoveReward edit(std::string(42, fill));
        return memory.rewrite(edit);
    }
    Messages messages() { return folder.takeMessages(); }
    // The folder holds these files and nothing else.
    void lay(const std::map<std::string, std::string>& files) {
        temp.clear();
        for (const auto& [name, bytes] : files) temp.write(name, bytes);
    }
    // The mark a rewrite leaves beside its backup, naming a file of the folder as it is now.
    void markAsBackup(const std::string& name) {
        temp.write("Datensammlung.bak.id",
                   backupMarkText(backupMarkOf(temp.path() / pathOfUtf8(name))) + "\r\n");
    }
};

// A folder the player may read but not change: nothing in it can be created, renamed or deleted.
class ReadOnlyFolderSystem final : public FileSystem {
public:
    explicit ReadOnlyFolderSystem(std::filesystem::path folder) : folder_(std::move(folder)) {}

    FileError open(const std::filesystem::path& path, OpenMode mode, FileHandle& opened) override {
        const bool creates = mode == OpenMode::Create || mode == OpenMode::CreateToAppend;
        return creates && inFolder(path) ? FileError::NoPermission
                                         : FileSystem::open(path, mode, opened);
    }
    FileError renameNoReplace(const std::filesystem::path& from,
                              const std::filesystem::path& to) override {
        return inFolder(from) || inFolder(to) ? FileError::NoPermission
                                              : FileSystem::renameNoReplace(from, to);
    }
    FileError remove(const std::filesystem::path& path) override {
        return inFolder(path) ? FileError::NoPermission : FileSystem::remove(path);
    }
    bool mayChangeNamesIn(const std::filesystem::path& folder) override {
        return folder != folder_ && FileSystem::mayChangeNamesIn(folder);
    }

private:
    bool inFolder(const std::filesystem::path& path) const { return path.parent_path() == folder_; }
    std::filesystem::path folder_;
};

// Messages one a line, for a failed check's report.
inline std::string asLines(const std::vector<std::string>& notices) {
    std::string text;
    for (const std::string& notice : notices) text += notice + "\n";
    return text;
}

}  // namespace steinfall

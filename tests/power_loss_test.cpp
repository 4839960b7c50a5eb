// The memory file against power lost at every call of a rewrite, and of the recovery after one:
// whatever the disk kept of what was not yet forced to it, the next access finds the old memory
// or the new one, whole and alone, and says nothing.

#include <gtest/gtest.h>

#include <iostream>
#include <set>

#include "MemoryFolderTest.h"
#include "SplitLines.h"
#include "doubles/PowerLossFileSystem.h"
#include "memory/BackupMark.h"

namespace steinfall {
namespace {

const std::string memoryName(fileNames::memory);
const std::string markName = "Datensammlung.bak.id";

// A file's number on its disk, as the backup's mark holds it.
std::uint64_t numberOf(const std::filesystem::path& file) {
    FileStatus status;
    EXPECT_FALSE(FileSystem::system().statusAt(file, Links::Keep, status));
    return status.identity.index();
}

// The memory before and after the rewrite that the power cut off.
struct Memories {
    std::string old;
    std::string updated;
};

struct Tally {
    long crashPoints = 0;
    long states = 0;
    // States only a disk that reorders the folder's changes leaves, whose lines recovery kept
    // aside and told of.
    long told = 0;

    Tally& operator+=(const Tally& other) {
        crashPoints += other.crashPoints;
        states += other.states;
        told += other.told;
        return *this;
    }
};

// The files of a run by the numbers their disk gave them, as a mark names them: their bytes.
using Numbering = std::map<std::uint64_t, std::string>;

// What a power loss at each change of one run left, and how recovery fared there.

struct Exploration {
    Tally tally;
    std::set<FolderContents> left;
    Numbering numbered;  // the files the run began with
};

std::ostream& operator<<(std::ostream& out, const Tally& tally) {
    out << tally.crashPoints << " crash points, " << tally.states << " states";
    if (tally.told > 0) out << " (" << tally.told << " kept aside and told)";
    return out;
}

std::string describe(const FolderContents& files) {
    std::string text;
    for (const auto& [name, bytes] : files) {
        const std::size_t end = bytes.find_last_not_of('\0') + 1;  // 0 when all are zeros
        text += "\n  " + name + ", " + std::to_string(bytes.size()) + " bytes";
        if (end < bytes.size())
            text += ", the last " + std::to_string(bytes.size() - end) + " zero";
    }
    return text;
}

std::string describe(const Messages& messages) {
    std::string text;
    for (const auto& said : {messages.notices, messages.problems}) {
        for (const std::string& message : said) text += "\n  " + message;
    }
    return text;
}

class PowerLossTest : public MemoryFolderTest {
protected:
    // Runs `action` on a folder holding `start`, then checks the next access on every folder the
    // model lets a power loss after each of its changes leave.
    // `numbered` tells what a mark in `start` names.
    Exploration explore(const FolderContents& start, const Numbering& numbered, const Edit& action,
                        const Memories& memories, PowerLossModel model) {
        layKeepingTheMark(start, numbered);
        Exploration exploration;
        for (const std::string& name : temp.names()) {
            exploration.numbered[numberOf(temp.path() / name)] = temp.read(name);
        }
        PowerLossFileSystem recorder(temp.path());
        {
            WorkingFolder folder(temp.path(), recorder);
            auto memory = memoryOn(folder);
            action(memory);
        }
        // Once the action is done, every change it made is on the disk: the folder it leaves is
        // the one a power loss leaves.
        const FolderContents done = temp.files();
        for (const LeftByPowerLoss& state : recorder.leftAfter(recorder.changes(), model)) {
            EXPECT_EQ(state.files, done) << "power lost when done left" << describe(state.files);
        }
        for (long changes = 1; changes <= recorder.changes(); ++changes) {
            SCOPED_TRACE("power lost after change " + std::to_string(changes));
            ++exploration.tally.crashPoints;
            for (const LeftByPowerLoss& state : recorder.leftAfter(changes, model)) {
                expectRecovered(state, exploration.numbered, memories, exploration.tally);
                exploration.left.insert(state.files);
            }
        }
        return exploration;
    }

    // The next access after the power came back: the old or the new memory, alone, silently.
    // Only where a disk may reorder the folder's changes in ways no order the game keeps can
    // exclude may it keep a file aside instead, with every line, and tell the player.
    void expectRecovered(const LeftByPowerLoss& state, const Numbering& numbered,
                         const Memories& memories, Tally& tally) {
        ++tally.states;
        layKeepingTheMark(state.files, numbered);
        WorkingFolder folder(temp.path());
        auto memory = memoryOn(folder);
        memory.forEachDataLine([](MemoryLine) {});
        const Messages told = folder.takeMessages();
        const std::string found = temp.read(memoryName);
        const bool whole = found == memories.old || found == memories.updated;
        if (whole && temp.names() == std::vector<std::string>{memoryName} && told.empty()) return;
        const std::string what = "from" + describe(state.files) + "\nrecovery left" +
                                 describe(temp.files()) + "\nand said" + describe(told);
        if (state.alsoOrdered) {
            ADD_FAILURE() << "not the old or the new memory alone, silently, " << what;
            return;
        }
        ++tally.told;
        EXPECT_FALSE(told.empty()) << what;
        EXPECT_TRUE(keepsEveryLineOf(memories.old) || keepsEveryLineOf(memories.updated)) << what;
    }

    // A disk keeps a file's number through a power loss, but a rebuilt folder gives every file a
    // new one. So a mark that names a file of the run by its number is made to name the rebuilt
    // file with that file's bytes.
    void layKeepingTheMark(const FolderContents& files, const Numbering& numbered) {
        lay(files);
        const auto markFile = files.find(markName);
        if (markFile == files.end()) return;
        const std::string& text = markFile->second;
        auto mark = backupMarkIn(std::string_view(text).substr(0, text.find('\r')));
        if (!mark || !numbered.contains(mark->file)) return;
        const std::string named = numbered.at(mark->file);
        for (const auto& [name, bytes] : files) {
            if (name != markName && bytes == named) {
                mark->file = numberOf(temp.path() / name);
                temp.write(markName, backupMarkText(*mark) + "\r\n");
            }
        }
    }

    bool keepsEveryLineOf(const std::string& memory) const {
        std::set<std::string> kept;
        for (const auto& [name, bytes] : temp.files()) {
            for (const ExpectedLine& line : splitLines(bytes)) kept.insert(line.text);
        }
        for (const ExpectedLine& line : splitLines(memory)) {
            if (!kept.contains(line.text)) return false;
        }
        return true;
    }

    // A merge and a reward cut off at every change, then recovery cut off at every change from
    // each folder those left.
    void exploreRewritesAndTheirRecovery(PowerLossModel model, const std::string& modelName) {
        const Edit recovery = [](MemoryFile& memory) {
            memory.forEachDataLine([](MemoryLine) {});
            return true;
        };
        const std::string old = GeneratedMemory(20).text(0);
        std::cout << "Power loss, " << modelName << " model:\n";
        for (const auto& [name, edit] : edits) {
            SCOPED_TRACE(name);
            const Memories memories{old, edited(old, edit)};
            const Exploration rewrite = explore({{memoryName, old}}, {}, edit, memories, model);
            std::set<std::vector<std::string>> listings;
            Tally recovering;
            for (const FolderContents& start : rewrite.left) {
                SCOPED_TRACE("recovering" + describe(start));
                recovering += explore(start, rewrite.numbered, recovery, memories, model).tally;
                std::vector<std::string> names;
                for (const auto& [file, bytes] : start) names.push_back(file);
                listings.insert(names);
            }
            std::cout << "  " << name << ": " << rewrite.tally << "; its recovery: " << recovering
                      << "\n";
            // Every step of the rewrite was cut off; the backup's mark is on disk before the
            // memory becomes the backup.
            const std::string mark = "Datensammlung.bak.id";
            EXPECT_TRUE(listings.contains({"Datensammlung.tmp", memoryName}));
            EXPECT_TRUE(listings.contains({mark, "Datensammlung.tmp", memoryName}));
            EXPECT_TRUE(listings.contains({"Datensammlung.bak", mark, "Datensammlung.tmp"}));
            EXPECT_TRUE(listings.contains({"Datensammlung.bak", mark, memoryName}));
            EXPECT_TRUE(listings.contains({mark, memoryName}));
        }
    }
};

TEST_F(PowerLossTest, NothingIsLostOnADiskThatKeepsTheOrderOfChanges) {
    exploreRewritesAndTheirRecovery(PowerLossModel::Ordered, "ordered");
}

TEST_F(PowerLossTest, NothingIsLostOnADiskThatReordersTheFoldersChanges) {
    exploreRewritesAndTheirRecovery(PowerLossModel::Weak, "weak");
}

}  // namespace
}  // namespace steinfall

// The memory file against failures and kills at every moment of a rewrite: afterwards the next
// access finds the old memory or the new one, whole, and nothing else beside it.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <thread>

#include "BackupMarkOf.h"
#include "ChildWork.h"
#include "MemoryFolderTest.h"
#include "SpecialFiles.h"
#include "doubles/FaultyFileSystem.h"
#include "platform/FolderLock.h"

namespace steinfall {
namespace {

constexpr long largeMemoryLines = 100'000;

// Merges a game into the memory in the folder given, killed at the changing call given.
int mergeDying(const std::vector<std::string>& arguments) {
    FaultyFileSystem dying(std::stol(arguments.at(1)), FaultyFileSystem::Fault::Die);
    WorkingFolder folder(pathOfUtf8(arguments.at(0)), dying);
    const FixedClock clock;
    MemoryFile memory(folder, clock, [] { return memoryHeader; });
    return merge(memory, GeneratedMemory(20)) ? 0 : 1;
}
const bool mergingDying = registerChildWork("merge-dying", mergeDying);

// Merges the large memory's game into the memory in the folder given again and again, once it
// has said in the file given that it is about to start. The test generated the memory once; each
// of these programs it kills needs only the game through it.
int mergeForever(const std::vector<std::string>& arguments) {
    const std::vector<std::string> game = GeneratedMemory::gameThrough(largeMemoryLines);
    WorkingFolder folder(pathOfUtf8(arguments.at(0)));
    const FixedClock clock;
    MemoryFile memory(folder, clock, [] { return memoryHeader; });
    sayWord(pathOfUtf8(arguments.at(1)), "bereit");
    for (;;) merge(memory, game);
}
const bool mergingForever = registerChildWork("merge-forever", mergeForever);

class CrashTest : public MemoryFolderTest {
protected:
    // The next access, as the next start makes it: the old or the new memory, alone, silently.
    void expectOldOrNew(const std::string& old, const std::string& updated) {
        WorkingFolder folder(temp.path());
        auto memory = memoryOn(folder);
        memory.forEachDataLine([](MemoryLine) {});
        const std::string found = temp.read("Datensammlung.txt");
        EXPECT_TRUE(found == old || found == updated) << found;
        EXPECT_EQ(temp.names(), std::vector<std::string>{"Datensammlung.txt"});
        EXPECT_TRUE(folder.takeMessages().empty());
    }
};

// As the most trusted storage engines test themselves: each changing call of the rewrite fails
// in turn, and each time the player is told and nothing is lost. Where the files it made cannot
// be deleted after the failure either, the player is told which are left.
TEST_F(CrashTest, EveryFailingCallOfARewriteIsToldAndLosesNothing) {
    const std::string old = GeneratedMemory(20).text(0);
    for (const auto fault :
         {FaultyFileSystem::Fault::Fail, FaultyFileSystem::Fault::FailAndDeletesAfter}) {
        const bool deletesFail = fault == FaultyFileSystem::Fault::FailAndDeletesAfter;
        for (const auto& [name, edit] : edits) {
            const std::string updated = edited(old, edit);
            long faultAt = 1;
            for (;; ++faultAt) {
                SCOPED_TRACE(name + " failing at call " + std::to_string(faultAt) +
                             (deletesFail ? ", deletes failing after it" : ""));
                lay({{"Datensammlung.txt", old}});
                FaultyFileSystem failing(faultAt, fault);
                WorkingFolder folder(temp.path(), failing);
                auto memory = memoryOn(folder);
                const bool done = edit(memory);
                if (!failing.struck()) {
                    EXPECT_TRUE(done);
                    break;
                }
                EXPECT_FALSE(done);
                const Messages told = folder.takeMessages();
                EXPECT_FALSE(told.problems.empty()) << "the player is told";
                if (told.filesUnchanged) {
                    EXPECT_EQ(temp.read("Datensammlung.txt"), old) << "as the message says";
                    EXPECT_EQ(temp.names(), std::vector<std::string>{"Datensammlung.txt"})
                        << "as the message says";
                }
                // A file left beside the memory is named, and so is a mark with its backup.
                std::string problems;
                for (const std::string& problem : told.problems) problems += problem;
                for (const std::string& left : temp.names()) {
                    if (left == "Datensammlung.txt") continue;
                    EXPECT_NE(problems.find("\"" + left + "\""), std::string::npos)
                        << left << " is left untold: " << problems;
                }
                expectOldOrNew(old, updated);
            }
            EXPECT_GT(faultAt, 8) << "every step of the rewrite was tried";
        }
    }
}

// Everything in the game's folder and in the folder a link leads to: each file's bytes, or where
// a link leads.
using Snapshot = std::map<std::string, std::string>;

Snapshot snapshotOf(const std::map<std::string, const TempFolder*>& folders) {
    Snapshot files;
    for (const auto& [label, folder] : folders) {
        for (const std::string& name : folder->names()) {
            const auto path = folder->path() / name;
            files[label + name] = std::filesystem::is_symlink(path)
                                      ? "-> " + std::filesystem::read_symlink(path).string()
                                      : folder->read(name);
        }
    }
    return files;
}

// A state a rewrite may find the memory in, made anew before every run.
struct StartingState {
    std::string name;
    std::function<void(const TempFolder& here, const TempFolder& there)> make;
};

std::vector<StartingState> startingStates(const std::string& old, const std::string& rewritten) {
    const auto files = [](std::map<std::string, std::string> named) {
        return [named](const TempFolder& here, const TempFolder&) {
            for (const auto& [name, text] : named) here.write(name, text);
        };
    };
    const auto readOnly = [](const TempFolder& here) {
        std::filesystem::permissions(here.path() / "Datensammlung.txt",
                                     std::filesystem::perms::owner_read);
    };
    const std::string stray = memoryHeader + memoryLine('C', positionOf(99'999), 3) + "\r\n";
    std::vector<StartingState> states = {
        {"a clean folder", files({{"Datensammlung.txt", old}})},
        {"a cut-off rewrite beside the memory",
         files({{"Datensammlung.txt", old},
                {"Datensammlung.tmp", rewritten.substr(0, rewritten.size() / 2)}})},
        {"the new memory beside its backup",
         files({{"Datensammlung.txt", rewritten}, {"Datensammlung.bak", old}})},
        {"backup and new content without memory",
         files({{"Datensammlung.bak", old}, {"Datensammlung.tmp", rewritten}})},
        {"a stray file beside the memory",
         files({{"Datensammlung.txt", old}, {"Datensammlung.bak", stray}})},
        {"an older version's memory made in part beside its backup",
         files({{"Datensammlung.txt", rewritten.substr(0, rewritten.size() / 2)},
                {"Datensammlung.bak", old}})},
        {"an older version's memory cut in a copied line",
         files(
             {{"Datensammlung.txt", old.substr(0, old.size() - 10)}, {"Datensammlung.bak", old}})},
        {"a memory without its header", files({{"Datensammlung.txt", "Datensammlung.txt\r\n"}})},
        {"a memory that lost its line ends",
         files({{"Datensammlung.txt",
                 memoryLine('-', positionOf(5), 2) + memoryLine('-', positionOf(6), 1)}})},
        {"a read-only memory",
         [&](const TempFolder& here, const TempFolder&) {
             here.write("Datensammlung.txt", old);
             readOnly(here);
         }},
        {"a read-only memory beside a cut-off rewrite",
         [&](const TempFolder& here, const TempFolder&) {
             here.write("Datensammlung.txt", old);
             here.write("Datensammlung.tmp", rewritten.substr(0, 100));
             readOnly(here);
         }},
    };
    if (!linksCanBeMade()) return states;
    states.push_back({"a link to the memory", [&](const TempFolder& here, const TempFolder& there) {
                          there.write("Datensammlung.txt", old);
                          makeLink(there.path() / "Datensammlung.txt",
                                   here.path() / "Datensammlung.txt");
                      }});
    states.push_back({"a link to a memory cut off between the renames",
                      [&](const TempFolder& here, const TempFolder& there) {
                          there.write("Datensammlung.bak", old);
                          there.write("Datensammlung.tmp", rewritten);
                          makeLink(there.path() / "Datensammlung.txt",
                                   here.path() / "Datensammlung.txt");
                      }});
    return states;
}

// Each changing call fails in turn, from every state recovery can meet, in start-up and in both
// rewrites. Each time the player is told, "unchanged" is said only of files that are, no line is
// lost, and the next access puts everything right without a word.
TEST_F(CrashTest, EveryFailingCallFromEveryStateIsToldTrulyAndLosesNothing) {
    const std::string old = GeneratedMemory(20).text(0);
    const std::string rewritten = edited(old, reward);
    TempFolder there;
    const std::map<std::string, const TempFolder*> folders = {{"hier/", &temp}, {"dort/", &there}};
    const auto memoryIn = [&](const Snapshot& files) {
        return files.contains("dort/Datensammlung.txt") ? files.at("dort/Datensammlung.txt")
                                                        : files.at("hier/Datensammlung.txt");
    };
    const auto withoutMemory = [](Snapshot files) {
        if (files.contains("dort/Datensammlung.txt"))
            files.erase("dort/Datensammlung.txt");
        else
            files.erase("hier/Datensammlung.txt");
        return files;
    };
    std::map<std::string, Edit> steps = edits;
    steps["start-up"] = [](MemoryFile& memory) { return memory.setUp() <= 0; };

    for (const StartingState& state : startingStates(old, rewritten)) {
        const auto start = [&] {
            temp.clear();
            there.clear();
            state.make(temp, there);
            return snapshotOf(folders);
        };
        // The next start.
        const auto access = [&] {
            WorkingFolder folder(temp.path());
            auto memory = memoryOn(folder);
            memory.setUp();
            return folder.takeMessages();
        };
        start();
        access();
        const Snapshot settled = snapshotOf(folders);
        const std::vector<std::string> restingNotices = access().notices;

        for (const auto& [name, edit] : steps) {
            start();
            bool healthyDone = false;
            {
                WorkingFolder folder(temp.path());
                auto memory = memoryOn(folder);
                healthyDone = edit(memory);
            }
            access();
            const Snapshot healthy = snapshotOf(folders);
            ASSERT_EQ(withoutMemory(healthy), withoutMemory(settled)) << state.name << ", " << name;

            for (long faultAt = 1;; ++faultAt) {
                SCOPED_TRACE(state.name + ", " + name + " failing at call " +
                             std::to_string(faultAt));
                const Snapshot before = start();
                FaultyFileSystem failing(faultAt, FaultyFileSystem::Fault::Fail);
                bool done = false;
                Messages told;
                {
                    // A memory holds the lock of a linked memory's folder as long as it lives.
                    WorkingFolder folder(temp.path(), failing);
                    auto memory = memoryOn(folder);
                    done = edit(memory);
                    told = folder.takeMessages();
                }
                if (!failing.struck()) {
                    EXPECT_EQ(done, healthyDone);
                    EXPECT_TRUE(told.problems.empty());
                    break;
                }
                // A linked memory whose folder cannot be locked is a notice: the game plays on
                // without learning.
                EXPECT_FALSE(told.problems.empty() && told.notices.empty()) << "the player is told";
                if (told.filesUnchanged) {
                    EXPECT_EQ(snapshotOf(folders), before) << "as the message says";
                }
                const Messages next = access();
                EXPECT_TRUE(next.problems.empty()) << next.problems[0];
                const Snapshot after = snapshotOf(folders);
                EXPECT_EQ(withoutMemory(after), withoutMemory(settled)) << "nothing lost";
                const std::string found = memoryIn(after);
                EXPECT_TRUE(found == memoryIn(settled) || found == memoryIn(healthy)) << found;
                const Messages resting = access();
                EXPECT_TRUE(resting.problems.empty());
                EXPECT_EQ(resting.notices, restingNotices);
            }
        }
    }
}

// The log and the record files only grow: a failed append takes back what it wrote, or says that
// the file changed.
TEST_F(CrashTest, EveryFailingCallOfAnAppendIsToldTruly) {
    for (const bool exists : {true, false}) {
        for (long faultAt = 1;; ++faultAt) {
            SCOPED_TRACE((exists ? "an existing log" : "a new log") + std::string(", failing at ") +
                         std::to_string(faultAt));
            std::filesystem::remove(temp.path() / "Quarlik.log");
            if (exists) temp.write("Quarlik.log", "Start\r\n");
            const std::string before = temp.read("Quarlik.log");
            FaultyFileSystem failing(faultAt, FaultyFileSystem::Fault::Fail);
            WorkingFolder folder(temp.path(), failing);
            const bool done = folder.append("Quarlik.log", "Ende\r\n");
            const Messages told = folder.takeMessages();
            if (!failing.struck()) {
                EXPECT_TRUE(done);
                EXPECT_EQ(temp.read("Quarlik.log"), before + "Ende\r\n");
                break;
            }
            EXPECT_FALSE(done);
            EXPECT_FALSE(told.problems.empty());
            if (told.filesUnchanged) {
                EXPECT_EQ(temp.has("Quarlik.log"), exists) << "as the message says";
                EXPECT_EQ(temp.read("Quarlik.log"), before) << "as the message says";
            }
            EXPECT_TRUE(temp.read("Quarlik.log").starts_with(before));
        }
    }
}

// The files written anew at every start, and the settings, are written whole before they take
// their name: a failure leaves the old file, and when the unfinished one cannot be deleted either,
// the player is told it is left instead of hearing that nothing changed.
TEST_F(CrashTest, EveryFailingCallOfAReplaceIsToldTruly) {
    for (const auto fault :
         {FaultyFileSystem::Fault::Fail, FaultyFileSystem::Fault::FailAndDeletesAfter}) {
        for (long faultAt = 1;; ++faultAt) {
            const bool deletesFail = fault == FaultyFileSystem::Fault::FailAndDeletesAfter;
            SCOPED_TRACE("failing at " + std::to_string(faultAt) +
                         (deletesFail ? ", deletes failing after it" : ""));
            std::filesystem::remove(temp.path() / "Liesmich.txt.tmp");
            temp.write("Liesmich.txt", "alt\r\n");
            FaultyFileSystem failing(faultAt, fault);
            WorkingFolder folder(temp.path(), failing);
            const bool done = folder.replace("Liesmich.txt", "neu\r\n");
            const Messages told = folder.takeMessages();
            if (!failing.struck()) {
                EXPECT_TRUE(done);
                EXPECT_EQ(temp.read("Liesmich.txt"), "neu\r\n");
                break;
            }
            EXPECT_FALSE(done);
            EXPECT_FALSE(told.problems.empty());
            std::string problems;
            for (const std::string& problem : told.problems) problems += problem;
            if (temp.has("Liesmich.txt.tmp")) {
                EXPECT_FALSE(told.filesUnchanged) << problems;
                EXPECT_NE(problems.find("\"Liesmich.txt.tmp\""), std::string::npos) << problems;
            }
            if (told.filesUnchanged) {
                EXPECT_EQ(temp.names(), std::vector<std::string>{"Liesmich.txt"});
                EXPECT_EQ(temp.read("Liesmich.txt"), "alt\r\n") << "as the message says";
            }
        }
    }
}

// Killed at each changing call in turn, also while it puts right what an earlier kill left.
TEST_F(CrashTest, AKillAtAnyCallOfARewriteLosesNothing) {
    const GeneratedMemory generated(20);
    const std::string old = generated.text(0);
    const std::string updated = generated.text(1) + memoryLine('C', positionOf(20), 1) + "\r\n";
    const std::map<std::string, std::map<std::string, std::string>> starts = {
        {"from a clean folder", {{"Datensammlung.txt", old}}},
        {"after a kill between the renames",
         {{"Datensammlung.bak", old}, {"Datensammlung.tmp", edited(old, reward)}}},
    };
    for (const auto& [start, files] : starts) {
        for (long faultAt = 1;; ++faultAt) {
            SCOPED_TRACE(start + ", killed at call " + std::to_string(faultAt));
            lay(files);
            // A backup the game leaves has its mark beside it.
            if (files.contains("Datensammlung.bak")) {
                const auto mark = backupMarkOf(temp.path() / "Datensammlung.bak");
                temp.write("Datensammlung.bak.id", backupMarkText(mark) + "\r\n");
            }
            ChildProcess child(
                childArguments("merge-dying", {utf8Of(temp.path()), std::to_string(faultAt)}));
            ASSERT_TRUE(child.started());
            const std::optional<int> status = child.wait();
            expectOldOrNew(old, updated);
            if (status) {
                EXPECT_EQ(*status, 0);
                break;
            }
        }
    }
}

// Stops the program at its first force to disk, when the new content of its rewrite is written
// in full and the memory not yet renamed, and says so; it goes on when told.
class PausingFileSystem final : public FileSystem {
public:
    PausingFileSystem(std::filesystem::path saysPaused, std::filesystem::path hearsGoOn)
        : saysPaused_(std::move(saysPaused)), hearsGoOn_(std::move(hearsGoOn)) {}

    FileError sync(FileHandle file) override {
        if (!paused_) {
            paused_ = true;
            sayWord(saysPaused_, "pausiert");
            awaitWord(hearsGoOn_);
        }
        return FileSystem::sync(file);
    }

private:
    std::filesystem::path saysPaused_;
    std::filesystem::path hearsGoOn_;
    bool paused_ = false;
};

// A game in the folder given that merges a game into its memory, pausing in its rewrite: it says
// so in the folder of words given, and goes on when told there.
int mergePausing(const std::vector<std::string>& arguments) {
    const auto gameFolder = pathOfUtf8(arguments.at(0));
    const auto words = pathOfUtf8(arguments.at(1));
    FolderLock lock;  // as every game holds its own folder
    if (lock.take(gameFolder) != FolderLock::Outcome::Taken) return 2;
    PausingFileSystem pausing(words / "pausiert", words / "weiter");
    WorkingFolder folder(gameFolder, pausing);
    const FixedClock clock;
    MemoryFile memory(folder, clock, [] { return memoryHeader; });
    return merge(memory, GeneratedMemory(20)) ? 0 : 1;
}
const bool mergingPausing = registerChildWork("merge-pausing", mergePausing);

// Two games whose memories are one file, the second reaching it through a link: while the first
// is in the middle of a rewrite, the second neither touches the files there nor learns, and says
// so once; once the first has ended, it learns again.
TEST_F(CrashTest, AGameMeetingAnotherInItsMemoryLeavesItAlone) {
    const GeneratedMemory generated(20);
    const std::string old = generated.text(0);
    const std::string updated = generated.text(1) + memoryLine('C', positionOf(20), 1) + "\r\n";
    for (const bool firstLinksToo : {true, false}) {
        SCOPED_TRACE(firstLinksToo ? "the first game links to the memory too"
                                   : "the first game plays in the memory's folder");
        TempFolder memoryFolder;
        TempFolder linkingFolder;
        memoryFolder.write("Datensammlung.txt", old);
        const auto memoryFile = memoryFolder.path() / "Datensammlung.txt";
        std::filesystem::remove(temp.path() / "Datensammlung.txt");
        if (!makeLink(memoryFile, temp.path() / "Datensammlung.txt")) GTEST_SKIP() << noLinks;
        ASSERT_TRUE(makeLink(memoryFile, linkingFolder.path() / "Datensammlung.txt"));
        const auto firstFolder = firstLinksToo ? linkingFolder.path() : memoryFolder.path();

        const TempFolder words;
        ChildProcess first(
            childArguments("merge-pausing", {utf8Of(firstFolder), utf8Of(words.path())}));
        ASSERT_TRUE(first.started());
        awaitWord(words.path() / "pausiert");
        WorkingFolder folder(temp.path());
        auto memory = memoryOn(folder);
        EXPECT_EQ(memory.setUp(), -2);
        EXPECT_FALSE(merge(memory, generated));
        EXPECT_FALSE(reward(memory));
        EXPECT_EQ(memoryFolder.names(),
                  (std::vector<std::string>{"Datensammlung.tmp", "Datensammlung.txt"}));
        EXPECT_EQ(memoryFolder.read("Datensammlung.txt"), old);
        const Messages told = folder.takeMessages();
        EXPECT_EQ(told.notices.size(), 1u);
        EXPECT_TRUE(told.problems.empty());

        sayWord(words.path() / "weiter", "weiter");
        EXPECT_EQ(first.wait(), 0) << "the first learnt";
        EXPECT_EQ(memoryFolder.read("Datensammlung.txt"), updated);
        EXPECT_TRUE(merge(memory, generated)) << "the second learns once the first has ended";
        EXPECT_EQ(generated.movesIn(memoryFolder.read("Datensammlung.txt")), 2);
        EXPECT_EQ(memoryFolder.names(), std::vector<std::string>{"Datensammlung.txt"});
    }
}

// SIGKILL at random moments of a program that rewrites a memory of 100,000 lines again and
// again. STEINFALL_KILLS sets how many kills; the default takes a few seconds.
TEST_F(CrashTest, RandomKillsDuringRewritesOfALargeMemoryLoseNothing) {
    const char* wanted = std::getenv("STEINFALL_KILLS");
    const int kills = wanted ? std::atoi(wanted) : 200;
    const GeneratedMemory generated(largeMemoryLines);
    temp.write("Datensammlung.txt", generated.text(0));
    const auto started = std::chrono::steady_clock::now();
    {
        WorkingFolder folder(temp.path());
        auto memory = memoryOn(folder);
        ASSERT_TRUE(merge(memory, generated));
    }
    const auto rewriteTime = std::chrono::steady_clock::now() - started;
    std::mt19937 random(20261213);
    std::uniform_int_distribution<long> delay(0, 2 * rewriteTime / std::chrono::microseconds(1));
    std::map<std::string, int> leftBehind;  // which files each kill left, for the record
    const TempFolder words;
    int moves = 1;
    for (int kill = 0; kill < kills; ++kill) {
        {
            const auto ready = words.path() / ("bereit" + std::to_string(kill));
            ChildProcess child(
                childArguments("merge-forever", {utf8Of(temp.path()), utf8Of(ready)}));
            ASSERT_TRUE(child.started());
            awaitWord(ready);
            std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
            child.kill();
        }
        std::string files;
        for (const std::string& name : temp.names()) files += name + " ";
        ++leftBehind[files];

        WorkingFolder folder(temp.path());
        auto memory = memoryOn(folder);
        memory.forEachDataLine([](MemoryLine) {});
        const std::string found = temp.read("Datensammlung.txt");
        const int foundMoves = generated.movesIn(found);
        ASSERT_GE(foundMoves, moves) << "after kill " << kill;
        // The game's new position was added by the first rewrite and moves with the others.
        const bool whole = found == generated.text(foundMoves) +
                                        memoryLine('C', positionOf(largeMemoryLines), foundMoves) +
                                        "\r\n";
        ASSERT_TRUE(whole) << "after kill " << kill << ", not the memory of " << foundMoves
                           << " rewrites";
        ASSERT_EQ(temp.names(), std::vector<std::string>{"Datensammlung.txt"});
        ASSERT_TRUE(folder.takeMessages().empty());
        moves = foundMoves;
    }
    std::cout << kills << " kills, " << moves << " rewrites finished; files a kill left behind:\n";
    for (const auto& [files, count] : leftBehind)
        std::cout << "  " << count << " x " << files << "\n";
}

}  // namespace
}  // namespace steinfall

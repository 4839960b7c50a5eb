// The memory file against failures and kills at every moment of a rewrite: afterwards the next
// access finds the old memory or the new one, whole, and nothing else beside it.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <map>
#include <random>
#include <thread>

#include "FaultyFileSystem.h"
#include "FixedClock.h"
#include "MemoryHeader.h"
#include "TempFolder.h"
#include "files/Numbers.h"
#include "memory/MemoryEdits.h"
#include "memory/MemoryFile.h"

namespace steinfall {
namespace {

// A position for every number: its cells are the number's digits to base 3.
std::string positionOf(long number) {
    std::string position(MemoryLine::positionLength, 'o');
    for (char& cell : position) {
        cell = "oCM"[number % 3];
        number /= 3;
    }
    return position;
}

// A memory of `lines` positions; the first, middle and last have moved by `moves`.
class GeneratedMemory {
public:
    explicit GeneratedMemory(long lines) : lines_(lines) {
        std::string part = memoryHeader;
        for (long k = 0; k < lines_; ++k) {
            if (moving(k)) {
                parts_.push_back(std::move(part) + "-" + positionOf(k));
                part.clear();
                startValues_.push_back(k % 5 - 2);
            } else {
                part += memoryLine('-', positionOf(k), k % 5 - 2) + "\r\n";
            }
        }
    }

    std::string text(int moves) const {
        std::string text;
        for (std::size_t k = 0; k < parts_.size(); ++k) {
            text += parts_[k] + valueText(startValues_[k] + moves) + "\r\n";
        }
        return text;
    }
    // A game through the moving positions and a new one, with the result +1.
    std::vector<std::string> game() const {
        return {memoryLine('-', positionOf(0), 1), memoryLine('-', positionOf(lines_ / 2), 1),
                memoryLine('-', positionOf(lines_ - 1), 1), memoryLine('C', positionOf(lines_), 1)};
    }
    // How far a file has moved: the value of its first line against the start.
    int movesIn(const std::string& text) const {
        const std::size_t start = memoryHeader.size();
        const std::string first = text.substr(start, text.find('\r', start) - start);
        return static_cast<int>(MemoryLine{first}.value()) - startValues_[0];
    }

private:
    bool moving(long k) const { return k == 0 || k == lines_ / 2 || k == lines_ - 1; }
    long lines_;
    std::vector<std::string> parts_;  // up to and with the position of each moving line
    std::vector<int> startValues_;
};

using Edit = std::function<bool(MemoryFile&)>;

bool merge(MemoryFile& memory, const GeneratedMemory& generated) {
    std::vector<std::string> entries = generated.game();
    GameMerge edit(entries, 1);
    return memory.rewrite(edit);
}

bool reward(MemoryFile& memory) {
    GoodMoveReward edit(positionOf(7));
    return memory.rewrite(edit);
}

class CrashTest : public testing::Test {
protected:
    TempFolder temp;
    FixedClock clock;

    MemoryFile memoryOn(WorkingFolder& folder) {
        return MemoryFile(folder, clock, [] { return memoryHeader; });
    }

    // What the edit makes of the memory, on a healthy file system.
    std::string edited(const std::string& old, const Edit& edit) {
        temp.write("Datensammlung.txt", old);
        WorkingFolder folder(temp.path());
        auto memory = memoryOn(folder);
        EXPECT_TRUE(edit(memory));
        return temp.read("Datensammlung.txt");
    }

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

const std::map<std::string, Edit> edits = {
    {"merge", [](MemoryFile& memory) { return merge(memory, GeneratedMemory(20)); }},
    {"reward", reward},
};

// As the most trusted storage engines test themselves: each changing call of the rewrite fails
// in turn, and each time the player is told and nothing is lost.
TEST_F(CrashTest, EveryFailingCallOfARewriteIsToldAndLosesNothing) {
    const std::string old = GeneratedMemory(20).text(0);
    for (const auto& [name, edit] : edits) {
        const std::string updated = edited(old, edit);
        long faultAt = 1;
        for (;; ++faultAt) {
            SCOPED_TRACE(name + " failing at call " + std::to_string(faultAt));
            temp.write("Datensammlung.txt", old);
            FaultyFileSystem failing(faultAt, FaultyFileSystem::Fault::Fail);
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
            }
            expectOldOrNew(old, updated);
        }
        EXPECT_GT(faultAt, 8) << "every step of the rewrite was tried";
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
            for (const std::string& name : temp.names())
                std::filesystem::remove(temp.path() / name);
            for (const auto& [name, text] : files) temp.write(name, text);
            const pid_t child = fork();
            if (child == 0) {
                FaultyFileSystem dying(faultAt, FaultyFileSystem::Fault::Die);
                WorkingFolder folder(temp.path(), dying);
                auto memory = memoryOn(folder);
                _exit(merge(memory, generated) ? 0 : 1);
            }
            int status = 0;
            waitpid(child, &status, 0);
            expectOldOrNew(old, updated);
            if (WIFEXITED(status)) {
                EXPECT_EQ(WEXITSTATUS(status), 0);
                break;
            }
        }
    }
}

// SIGKILL at random moments of a program that rewrites a memory of 100,000 lines again and
// again. STEINFALL_KILLS sets how many kills; the default takes a few seconds.
TEST_F(CrashTest, RandomKillsDuringRewritesOfALargeMemoryLoseNothing) {
    const char* wanted = std::getenv("STEINFALL_KILLS");
    const int kills = wanted ? std::atoi(wanted) : 200;
    const GeneratedMemory generated(100'000);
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
    int moves = 1;
    for (int kill = 0; kill < kills; ++kill) {
        const pid_t child = fork();
        if (child == 0) {
            WorkingFolder folder(temp.path());
            auto memory = memoryOn(folder);
            for (;;) merge(memory, generated);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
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
                                        memoryLine('C', positionOf(100'000), foundMoves) + "\r\n";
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

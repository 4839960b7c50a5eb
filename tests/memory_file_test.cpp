#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iostream>

#include "FixedClock.h"
#include "MemoryHeader.h"
#include "TempFolder.h"
#include "memory/MemoryEdits.h"
#include "memory/MemoryFile.h"

namespace steinfall {
namespace {

const std::string keptName = "Datensammlung-2026-03-05-0907.bak";  // by the fixed clock

std::string line(char fill, double value) {
    return memoryLine('-', std::string(42, fill), value) + "\r\n";
}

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
};

TEST_F(MemoryFileTest, SetUpWritesTheHeaderIntoAFileWithoutData) {
    for (const char* before : {"", "Datensammlung.txt\r\nalt\r\n", "a\r\nb\r\nc\r\n",
                               "Datensammlung.txt\r\nohne Zeilenende"}) {
        SCOPED_TRACE(before);
        temp.write("Datensammlung.txt", before);
        EXPECT_EQ(memory.setUp(), 0);
        EXPECT_EQ(content(), memoryHeader);
        EXPECT_EQ(temp.names(), std::vector<std::string>{"Datensammlung.txt"});
        EXPECT_TRUE(messages().empty());
    }
    std::filesystem::remove(temp.path() / "Datensammlung.txt");
    EXPECT_EQ(memory.setUp(), 0);
    EXPECT_EQ(content(), memoryHeader);
}

TEST_F(MemoryFileTest, SetUpFindsTheLowestValueAndChangesNothing) {
    const std::string stored = memoryHeader + line('a', 5) + line('b', 3) + "-short\r\n";
    temp.write("Datensammlung.txt", stored);
    EXPECT_EQ(memory.setUp(), 0) << "a line without a value reads as 0";
    temp.write("Datensammlung.txt", memoryHeader + line('a', 5) + line('b', 3));
    EXPECT_EQ(memory.setUp(), 3) << "the lowest value may be positive";
    EXPECT_EQ(content(), memoryHeader + line('a', 5) + line('b', 3));
}

// A memory whose line ends were lost or changed must not be taken for an empty one.
TEST_F(MemoryFileTest, ReadsLinesEndedByCrOrLfAloneAndKeepsAFileWithoutLineEnds) {
    std::string crOnly = memoryHeader + line('C', -2) + line('M', 3);
    std::erase(crOnly, '\n');
    temp.write("Datensammlung.txt", crOnly);
    EXPECT_EQ(memory.setUp(), -2);
    EXPECT_EQ(content(), crOnly) << "read as it is, not rewritten";
    EXPECT_EQ(dataLines().size(), 2u);

    std::string noLineEnds = crOnly;
    std::erase(noLineEnds, '\r');
    for (const std::string& odd : {noLineEnds, line('C', 1).substr(0, 45) + line('o', 2)}) {
        SCOPED_TRACE(odd);
        temp.write("Datensammlung.txt", odd);
        EXPECT_EQ(memory.setUp(), 0);
        EXPECT_EQ(content(), memoryHeader);
        EXPECT_EQ(temp.read(keptName), odd);
        const Messages told = messages();
        ASSERT_EQ(told.notices.size(), 1u);
        EXPECT_NE(told.notices[0].find(keptName), std::string::npos);
        std::filesystem::remove(temp.path() / keptName);
    }
}

TEST_F(MemoryFileTest, ReadersSeeDataLinesOnlyAndCreateNoFile) {
    EXPECT_TRUE(dataLines().empty());
    EXPECT_FALSE(temp.has("Datensammlung.txt"));
    EXPECT_TRUE(messages().empty());

    temp.write("Datensammlung.txt", memoryHeader + line('a', 1) + "\r\n" + "-ab");
    EXPECT_EQ(dataLines(),
              (std::vector<std::string>{memoryLine('-', std::string(42, 'a'), 1), "", "-ab"}));
}

TEST_F(MemoryFileTest, RewriteKeepsHeaderAndOrderAndCopiesShortLines) {
    temp.write("Datensammlung.txt",
               memoryHeader + line('a', 1) + "\r\n" + "hand edit\r\n" + line('p', 9));
    ASSERT_TRUE(reward('p'));
    EXPECT_EQ(content(), memoryHeader + line('a', 1) + "\r\n" + "hand edit\r\n" + line('p', 4));
    EXPECT_EQ(temp.names(), std::vector<std::string>{"Datensammlung.txt"});
}

TEST_F(MemoryFileTest, RewriteOfAMissingOrHeadlessFileStartsWithAFreshHeader) {
    ASSERT_TRUE(reward('p'));
    EXPECT_EQ(content(), memoryHeader + line('p', 2));

    temp.write("Datensammlung.txt", "nur eine Zeile\r\n");
    ASSERT_TRUE(reward('q'));
    EXPECT_EQ(content(), memoryHeader + line('q', 2));
}

// A line far longer than any the game writes is read by its start and copied in pieces.
TEST_F(MemoryFileTest, RewriteCopiesAVeryLongLineByteForByte) {
    std::string longLine = "-" + std::string(42, 'a') + " 7";
    for (int k = 0; longLine.size() < 3'000'000; ++k) longLine += static_cast<char>(k % 251 + 1);
    std::erase(longLine, '\r');
    std::erase(longLine, '\n');
    temp.write("Datensammlung.txt", memoryHeader + longLine + "\r\n" + line('b', 1) + longLine);
    EXPECT_EQ(dataLines().size(), 3u);
    EXPECT_EQ(memory.setUp(), 1);
    ASSERT_TRUE(reward('b'));
    EXPECT_EQ(content(), memoryHeader + longLine + "\r\n" + line('b', 4) + longLine + "\r\n");
}

// A rewrite writes the new content as "Datensammlung.tmp", renames the memory to
// "Datensammlung.bak" and the new content to the memory, then deletes the backup. Cut off after
// any step, the next access finds the old memory or the new one, silently; so it does after a
// rewrite of an older version that wrote the new memory in place.
TEST_F(MemoryFileTest, AnInterruptedRewriteLeavesTheOldOrTheNewMemory) {
    const std::string old = memoryHeader + line('a', 1) + line('b', 2);
    const std::string rewritten = memoryHeader + line('a', 0) + line('b', 2) + line('c', -1);
    const struct {
        const char* step;
        std::optional<std::string> memory, backup, unfinished;  // nothing: no such file
        std::string recovered;
    } cases[] = {
        {"new content written in part", old, {}, rewritten.substr(0, 130), old},
        {"new content complete", old, {}, rewritten, old},
        {"memory renamed to the backup", {}, old, rewritten, old},
        {"new content renamed to the memory", rewritten, old, {}, rewritten},
        {"only the backup", {}, old, {}, old},
        {"older version: cut in a copied line", memoryHeader + line('a', 1) + "-bb", old, {}, old},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        for (const auto& [name, text] : {std::pair{"Datensammlung.txt", c.memory},
                                         {"Datensammlung.bak", c.backup},
                                         {"Datensammlung.tmp", c.unfinished}}) {
            std::filesystem::remove(temp.path() / name);
            if (text) temp.write(name, *text);
        }
        dataLines();
        EXPECT_EQ(content(), c.recovered);
        EXPECT_EQ(temp.names(), std::vector<std::string>{"Datensammlung.txt"});
        EXPECT_TRUE(messages().empty());
    }
}

// An older version wrote the new memory in place. Cut off, it left a memory made in part: the
// backup becomes the memory again, and the part is kept in case it was the player's own.
TEST_F(MemoryFileTest, AMemoryMadeInPartBesideItsBackupIsKeptAsideAndTheBackupRestored) {
    const std::string old = memoryHeader + line('a', 1) + line('b', 2);
    const std::string rewritten = memoryHeader + line('a', 0) + line('b', 2) + line('c', -1);
    for (const std::string& part : {rewritten.substr(0, 120), memoryHeader + line('a', 0),
                                    rewritten.substr(0, rewritten.size() - 3)}) {
        SCOPED_TRACE(part);
        temp.write("Datensammlung.txt", part);
        temp.write("Datensammlung.bak", old);
        dataLines();
        EXPECT_EQ(content(), old);
        EXPECT_EQ(temp.read(keptName), part);
        EXPECT_EQ(messages().notices.size(), 1u);
        std::filesystem::remove(temp.path() / keptName);
    }
}

// A file beside the memory that no rewrite explains may be the player's own copy: it is kept.
TEST_F(MemoryFileTest, AStrayBackupOrUnfinishedFileIsKeptAndTold) {
    const std::string memoryText = memoryHeader + line('a', 1) + line('b', 2) + line('c', 3);
    std::string manyChanged = memoryHeader;
    for (char c = 'a'; c <= 'z'; ++c) manyChanged += line(c, 1) + line(c - 32, 1);
    const struct {
        const char* what;
        const char* name;
        std::string text;
    } cases[] = {
        {"a backup with more lines", "Datensammlung.bak",
         memoryHeader + line('x', 1) + line('y', 1) + line('z', 1) + line('w', 1)},
        {"a backup of other positions", "Datensammlung.bak", memoryHeader + line('x', 1)},
        {"a smaller backup", "Datensammlung.bak", memoryHeader + line('a', 1) + line('z', 5)},
        {"a backup too far from the memory", "Datensammlung.bak", manyChanged},
        {"an unfinished file of other positions", "Datensammlung.tmp", memoryHeader + line('y', 2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        temp.write("Datensammlung.txt", memoryText);
        temp.write(c.name, c.text);
        dataLines();
        EXPECT_EQ(content(), memoryText);
        EXPECT_EQ(temp.names(), (std::vector<std::string>{keptName, "Datensammlung.txt"}));
        EXPECT_EQ(temp.read(keptName), c.text);
        const Messages told = messages();
        ASSERT_EQ(told.notices.size(), 1u);
        EXPECT_NE(told.notices[0].find(std::string("\"") + c.name + "\""), std::string::npos);
        EXPECT_TRUE(told.problems.empty());
        std::filesystem::remove(temp.path() / keptName);
    }

    // A backup that holds no memory line goes silently.
    temp.write("Datensammlung.bak", "Datensammlung.txt\r\n");
    dataLines();
    EXPECT_EQ(temp.names(), std::vector<std::string>{"Datensammlung.txt"});
    EXPECT_TRUE(messages().empty());

    // Kept files never replace each other.
    temp.write(keptName, "schon da");
    temp.write("Datensammlung.bak", memoryHeader + line('x', 1));
    dataLines();
    EXPECT_EQ(temp.read(keptName), "schon da");
    EXPECT_EQ(temp.read("Datensammlung-2026-03-05-0907-2.bak"), memoryHeader + line('x', 1));
}

TEST_F(MemoryFileTest, AReadOnlyMemoryIsUsedButNotRewritten) {
    const std::string stored = memoryHeader + line('a', 3);
    temp.write("Datensammlung.txt", stored);
    ::chmod((temp.path() / "Datensammlung.txt").c_str(), 0444);
    EXPECT_EQ(memory.setUp(), 3);
    EXPECT_FALSE(reward('a'));
    EXPECT_FALSE(reward('b'));
    EXPECT_EQ(dataLines().size(), 1u);
    EXPECT_EQ(content(), stored);
    const Messages told = messages();
    ASSERT_EQ(told.notices.size(), 1u) << "told once";
    EXPECT_NE(told.notices[0].find("schreibgeschützt"), std::string::npos);
    EXPECT_TRUE(told.problems.empty());

    ::chmod((temp.path() / "Datensammlung.txt").c_str(), 0640);
    ASSERT_TRUE(reward('a'));
    struct stat status {};
    ::stat((temp.path() / "Datensammlung.txt").c_str(), &status);
    EXPECT_EQ(status.st_mode & 0777, 0640u) << "a rewrite keeps the file's mode";
}

TEST_F(MemoryFileTest, ALinkIsFollowedAndItsTargetRewritten) {
    TempFolder elsewhere;
    const auto target = elsewhere.path() / "Datensammlung.txt";
    elsewhere.write("Datensammlung.txt", memoryHeader + line('a', 1));
    std::filesystem::create_symlink(target, temp.path() / "Datensammlung.txt");
    EXPECT_EQ(memory.setUp(), 1);
    ASSERT_TRUE(reward('a'));
    EXPECT_TRUE(std::filesystem::is_symlink(temp.path() / "Datensammlung.txt"));
    EXPECT_EQ(elsewhere.read("Datensammlung.txt"), memoryHeader + line('a', 4));
    EXPECT_EQ(elsewhere.names(), std::vector<std::string>{"Datensammlung.txt"});
    ASSERT_EQ(messages().notices.size(), 1u);

    // A link to a file not there yet creates it where the link points.
    std::filesystem::remove(target);
    EXPECT_EQ(memory.setUp(), 0);
    EXPECT_EQ(elsewhere.read("Datensammlung.txt"), memoryHeader);
    EXPECT_TRUE(std::filesystem::is_symlink(temp.path() / "Datensammlung.txt"));
}

TEST_F(MemoryFileTest, ANonPlainFileInTheMemorysPlaceIsLeftAloneAndTold) {
    const auto place = temp.path() / "Datensammlung.txt";
    const struct {
        const char* kind;
        std::function<void()> make;
    } cases[] = {
        {"pipe", [&] { ::mkfifo(place.c_str(), 0644); }},
        {"folder", [&] { std::filesystem::create_directory(place); }},
        {"link into nowhere",
         [&] { std::filesystem::create_symlink(temp.path() / "fehlt" / "x.txt", place); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        std::filesystem::remove_all(place);
        c.make();
        const auto before = std::filesystem::symlink_status(place).type();
        EXPECT_EQ(memory.setUp(), 0);
        EXPECT_TRUE(dataLines().empty());
        EXPECT_FALSE(reward('a'));
        EXPECT_EQ(std::filesystem::symlink_status(place).type(), before);
        EXPECT_EQ(temp.names(), std::vector<std::string>{"Datensammlung.txt"});
        const Messages told = messages();
        EXPECT_EQ(told.notices.size(), 1u);
        EXPECT_TRUE(told.problems.empty());
    }
}

// Writes the memory in a stream: a long line of repeated bytes without line end, after `lines`
// ordinary data lines.
void writeLargeMemory(const std::filesystem::path& file, long lines, std::size_t longLine) {
    std::ofstream out(file, std::ios::binary);
    out << memoryHeader;
    std::string position(42, 'o');
    for (long k = 0; k < lines; ++k) {
        for (long n = k, cell = 0; cell < 42; ++cell, n /= 3) position[cell] = "oCM"[n % 3];
        out << memoryLine('-', position, k % 7 - 3) << "\r\n";
    }
    const std::string block(1 << 20, 'C');
    out << "-";
    for (std::size_t written = 0; written < longLine; written += block.size()) out << block;
}

// Peak memory of the work done in a child process, beyond what the child started with.
long extraPeakKilobytes(const std::function<void()>& work) {
    int channel[2];
    if (pipe(channel) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        const long before = usage.ru_maxrss;
        work();
        getrusage(RUSAGE_SELF, &usage);
        const long extra = usage.ru_maxrss - before;
        (void)!write(channel[1], &extra, sizeof extra);
        _exit(0);
    }
    long extra = -1;
    (void)!read(channel[0], &extra, sizeof extra);
    waitpid(child, nullptr, 0);
    close(channel[0]);
    close(channel[1]);
    return extra;
}

// STEINFALL_LARGE_MEMORY=<lines>,<megabytes> sets the size; the README's figures for bounded
// memory came from 10,000,000 lines and a line of 1024 MB.
TEST_F(MemoryFileTest, AHugeMemoryIsReadScoredMergedAndRewardedInBoundedMemory) {
    long lines = 1'000'000;
    std::size_t megabytes = 64;
    if (const char* size = std::getenv("STEINFALL_LARGE_MEMORY")) {
        std::sscanf(size, "%ld,%zu", &lines, &megabytes);
    }
    writeLargeMemory(temp.path() / "Datensammlung.txt", lines, megabytes << 20);
    const auto sizeBefore = std::filesystem::file_size(temp.path() / "Datensammlung.txt");
    const std::string newPosition = std::string(41, 'o') + "C";
    const long extra = extraPeakKilobytes([&] {
        memory.setUp();
        long seen = 0;
        memory.forEachDataLine([&seen](MemoryLine) { ++seen; });
        std::vector<std::string> entries = {memoryLine('-', newPosition, 1)};
        GameMerge merge(entries, 1);
        memory.rewrite(merge);
        GoodMoveReward reward(newPosition);
        memory.rewrite(reward);
    });
    std::cout << "peak memory of the work: " << extra << " kB more than at its start\n";
    EXPECT_LT(extra, 64 * 1024) << "kilobytes";
    // Every byte copied: a line end closes the long line, and the new line is added.
    EXPECT_EQ(std::filesystem::file_size(temp.path() / "Datensammlung.txt"),
              sizeBefore + 2 + memoryLine('-', newPosition, 4).size() + 2);
    EXPECT_EQ(temp.names(), std::vector<std::string>{"Datensammlung.txt"});
}

}  // namespace
}  // namespace steinfall

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "TempFolder.h"
#include "memory/MemoryEdits.h"
#include "memory/MemoryFile.h"

namespace steinfall {
namespace {

const std::string header = "Datensammlung.txt\r\nzweite Zeile\r\ndritte Zeile\r\n";

std::string line(char fill, double value) {
    return memoryLine('-', std::string(42, fill), value) + "\r\n";
}

class MemoryFileTest : public testing::Test {
protected:
    TempFolder temp;
    WorkingFolder folder{temp.path()};
    MemoryFile memory{folder, [] { return header; }};

    std::string content() const { return temp.read("Datensammlung.txt"); }
};

TEST_F(MemoryFileTest, SetUpWritesTheHeaderIntoAFileWithoutData) {
    for (const char* before : {"", "Datensammlung.txt\r\nalt\r\n", "a\r\nb\r\nc\r\n"}) {
        temp.write("Datensammlung.txt", before);
        EXPECT_EQ(memory.setUp(), 0);
        EXPECT_EQ(content(), header);
    }
    std::filesystem::remove(temp.path() / "Datensammlung.txt");
    EXPECT_EQ(memory.setUp(), 0);
    EXPECT_EQ(content(), header);
}

TEST_F(MemoryFileTest, SetUpFindsTheLowestValueAndChangesNothing) {
    const std::string stored = header + line('a', 5) + line('b', 3) + "-short\r\n";
    temp.write("Datensammlung.txt", stored);
    EXPECT_EQ(memory.setUp(), 0) << "a line without a value reads as 0";
    temp.write("Datensammlung.txt", header + line('a', 5) + line('b', 3));
    EXPECT_EQ(memory.setUp(), 3) << "the lowest value may be positive";
    EXPECT_EQ(content(), header + line('a', 5) + line('b', 3));
}

TEST_F(MemoryFileTest, ReadersSeeDataLinesOnlyAndCreateNoFile) {
    int lines = 0;
    memory.forEachDataLine([&](MemoryLine) { ++lines; });
    EXPECT_EQ(lines, 0);
    EXPECT_FALSE(temp.has("Datensammlung.txt"));
    EXPECT_FALSE(folder.hasProblems());

    temp.write("Datensammlung.txt", header + line('a', 1) + "\r\n" + "-ab");
    std::vector<std::string> seen;
    memory.forEachDataLine([&](MemoryLine data) { seen.emplace_back(data.text); });
    EXPECT_EQ(seen,
              (std::vector<std::string>{memoryLine('-', std::string(42, 'a'), 1), "", "-ab"}));
}

TEST_F(MemoryFileTest, RewriteKeepsHeaderAndOrderAndCopiesShortLines) {
    temp.write("Datensammlung.txt",
               header + line('a', 1) + "\r\n" + "hand edit\r\n" + line('p', 9));
    GoodMoveReward reward(std::string(42, 'p'));
    ASSERT_TRUE(memory.rewrite(reward));
    EXPECT_EQ(content(), header + line('a', 1) + "\r\n" + "hand edit\r\n" + line('p', 4));
    EXPECT_FALSE(temp.has("Datensammlung.bak"));
}

TEST_F(MemoryFileTest, RewriteOfAMissingOrHeadlessFileStartsWithAFreshHeader) {
    GoodMoveReward reward(std::string(42, 'p'));
    ASSERT_TRUE(memory.rewrite(reward));
    EXPECT_EQ(content(), header + line('p', 2));

    temp.write("Datensammlung.txt", "nur eine Zeile\r\n");
    GoodMoveReward again(std::string(42, 'q'));
    ASSERT_TRUE(memory.rewrite(again));
    EXPECT_EQ(content(), header + line('q', 2));
}

// The rewrite renames the memory to the backup, writes the new memory, then deletes the backup.
// Cut off after any of these steps, the next access keeps the complete content.
TEST_F(MemoryFileTest, AnInterruptedRewriteIsRecoveredWithoutLosingALine) {
    const std::string old = header + line('a', 1) + line('b', 2);
    const std::string rewritten = header + line('a', 0) + line('b', 2) + line('c', -1);
    const struct {
        const char* step;
        std::optional<std::string> memory;  // nothing: no such file
        std::string recovered;
    } cases[] = {
        {"renamed", std::nullopt, old},
        {"written in part", header + line('a', 0).substr(0, 20), old},
        {"written up to a torn last line", header + line('a', 0) + line('b', 2).substr(0, 30), old},
        {"written in full", rewritten, rewritten},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        temp.write("Datensammlung.bak", old);
        std::filesystem::remove(temp.path() / "Datensammlung.txt");
        if (c.memory) temp.write("Datensammlung.txt", *c.memory);
        memory.forEachDataLine([](MemoryLine) {});
        EXPECT_EQ(content(), c.recovered);
        EXPECT_FALSE(temp.has("Datensammlung.bak"));
    }
}

// Writes beyond a few hundred bytes fail, as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }

private:
    rlimit saved_{};
};

TEST_F(MemoryFileTest, AFailedRewriteLeavesTheMemoryAsItWasAndSaysSo) {
    std::string stored = header;
    for (char c = 'a'; c <= 'j'; ++c) stored += line(c, c - 'a');
    temp.write("Datensammlung.txt", stored);
    {
        const FileSizeLimit limit(stored.size() - 100);
        GoodMoveReward reward(std::string(42, 'z'));
        EXPECT_FALSE(memory.rewrite(reward));
    }
    EXPECT_EQ(content(), stored);
    EXPECT_FALSE(temp.has("Datensammlung.bak"));
    const auto problems = folder.takeProblems();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("\"Datensammlung.txt\""), std::string::npos);
}

}  // namespace
}  // namespace steinfall

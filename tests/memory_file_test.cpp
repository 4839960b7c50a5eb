#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>

#include "ChildWork.h"
#include "MemoryHeader.h"
#include "PeakMemory.h"
#include "SpecialFiles.h"
#include "TempFolder.h"
#include "doubles/FaultyFileSystem.h"
#include "doubles/FixedClock.h"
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
    // The mark a rewrite leaves beside its backup, naming a file of the folder.
    void markAsBackup(const std::string& name) {
        FileStatus status;
        FileSystem::system().statusAt(temp.path() / pathOfUtf8(name), Links::Follow, status);
        temp.write("Datensammlung.bak.id", std::to_string(status.identity.index()) + "\r\n");
    }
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

// The text as an editor saves it in UTF-16, each character of it ASCII.
std::string utf16(std::string_view text, bool bigEndian, bool byteOrderMark) {
    std::string wide = byteOrderMark ? (bigEndian ? "\xFE\xFF" : "\xFF\xFE") : "";
    for (const char c : text) wide += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
    return wide;
}

// A memory whose line ends were lost or changed must not be taken for an empty one, and one saved
// in UTF-16 must not be rewritten byte by byte.
TEST_F(MemoryFileTest, ReadsOddLineEndsAndKeepsAsideAMemoryItCannotRead) {
    const std::string stored = memoryHeader + line('C', -2) + line('M', 3);
    std::string crOnly = stored;
    std::erase(crOnly, '\n');
    temp.write("Datensammlung.txt", crOnly);
    EXPECT_EQ(memory.setUp(), -2);
    EXPECT_EQ(content(), crOnly) << "read as it is, not rewritten";
    EXPECT_EQ(dataLines().size(), 2u);

    // What converting CR LF once more makes of it: CR CR LF.
    std::string convertedTwice;
    for (const char c : stored) convertedTwice += c == '\n' ? "\r\n" : std::string(1, c);
    temp.write("Datensammlung.txt", convertedTwice);
    EXPECT_EQ(memory.setUp(), -2);
    ASSERT_TRUE(reward('M'));
    EXPECT_EQ(content(), memoryHeader + line('C', -2) + line('M', 4));

    std::string noLineEnds = crOnly;
    std::erase(noLineEnds, '\r');
    const struct {
        std::string text;
        const char* reason;
    } cases[] = {
        {noLineEnds, "Zeilenenden"},
        {line('C', 1).substr(0, 45) + line('o', 2), "Zeilenenden"},
        {utf16(stored, false, true), "UTF-16"},
        {utf16(stored, true, true), "UTF-16"},
        {utf16(stored, false, false), "UTF-16"},
        {utf16(stored, true, false), "UTF-16"},
    };
    for (const auto& odd : cases) {
        SCOPED_TRACE(odd.text);
        temp.write("Datensammlung.txt", odd.text);
        EXPECT_EQ(memory.setUp(), 0);
        EXPECT_EQ(content(), memoryHeader);
        EXPECT_EQ(temp.read(keptName), odd.text);
        const Messages told = messages();
        ASSERT_EQ(told.notices.size(), 1u);
        EXPECT_NE(told.notices[0].find(keptName), std::string::npos);
        EXPECT_NE(told.notices[0].find(odd.reason), std::string::npos);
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

// "3" and 70,000 nines is too large for a number and would read as 0; a merge or a reward keeps
// the line as it is stored.
TEST_F(MemoryFileTest, AValueTooLargeForANumberIsKeptThroughMergeAndReward) {
    const std::string huge = "-" + std::string(42, 'a') + " 3" + std::string(70'000, '9') + "\r\n";
    temp.write("Datensammlung.txt", memoryHeader + huge + line('b', 1));
    std::vector<std::string> entries = {memoryLine('-', std::string(42, 'a'), 1),
                                        memoryLine('-', std::string(42, 'b'), 1)};
    GameMerge merge(entries, 1);
    ASSERT_TRUE(memory.rewrite(merge));
    EXPECT_EQ(content(), memoryHeader + huge + line('b', 2));
    ASSERT_TRUE(reward('a'));
    EXPECT_EQ(content(), memoryHeader + huge + line('b', 2));
}

// A rewrite writes the new content as "Datensammlung.tmp", marks which file the memory is in
// "Datensammlung.bak.id", renames the memory to "Datensammlung.bak" and the new content to the
// memory, then deletes the backup and the mark. Cut off after any step, the next access finds the
// old memory or the new one, silently; so it does after a rewrite of an older version that wrote
// the new memory in place.
TEST_F(MemoryFileTest, AnInterruptedRewriteLeavesTheOldOrTheNewMemory) {
    const std::string old = memoryHeader + line('a', 1) + line('b', 2);
    const std::string rewritten = memoryHeader + line('a', 0) + line('b', 2) + line('c', -1);
    // What a power loss may leave of content not yet forced to the disk.
    const auto zeroFilledFrom = [&rewritten](std::size_t written) {
        return rewritten.substr(0, written) + std::string(rewritten.size() - written, '\0');
    };
    const struct {
        const char* step;
        std::optional<std::string> memory, backup, unfinished;  // nothing: no such file
        std::string recovered;
        bool marked = false;  // the mark names the backup, or else the memory
    } cases[] = {
        {"new content written in part", old, {}, rewritten.substr(0, 130), old},
        {"new content complete", old, {}, rewritten, old},
        {"new content in part, then zeros", old, {}, zeroFilledFrom(130), old},
        {"new content up to a line end, then zeros",
         old,
         {},
         zeroFilledFrom(memoryHeader.size()),
         old},
        {"new content only zeros", old, {}, zeroFilledFrom(0), old},
        {"mark written", old, {}, rewritten, old, true},
        {"memory renamed to the backup", {}, old, rewritten, old, true},
        {"new content renamed to the memory", rewritten, old, {}, rewritten, true},
        {"backup deleted", rewritten, {}, {}, rewritten, true},
        {"only the backup", {}, old, {}, old},
        {"older version: cut in a copied line", memoryHeader + line('a', 1) + "-bb", old, {}, old},
        {"older version: cut in a copied line, its tail zeros",
         memoryHeader + line('a', 1) + "-bb" + std::string(40, '\0'),
         old,
         {},
         old},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        for (const auto& [name, text] : {std::pair{"Datensammlung.txt", c.memory},
                                         {"Datensammlung.bak", c.backup},
                                         {"Datensammlung.tmp", c.unfinished}}) {
            std::filesystem::remove(temp.path() / name);
            if (text) temp.write(name, *text);
        }
        if (c.marked) markAsBackup(c.backup ? "Datensammlung.bak" : "Datensammlung.txt");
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
        const Messages told = messages();
        ASSERT_EQ(told.notices.size(), 1u);
        EXPECT_EQ(told.notices[0].find("nicht aus einem unterbrochenen"), std::string::npos)
            << "it is what an interrupted rewrite left: " << told.notices[0];
        std::filesystem::remove(temp.path() / keptName);
    }
}

// Recovery that took away a memory made in part and then could not give the backup its name
// says where the memory is now, and does not call the folder unchanged.
TEST_F(MemoryFileTest, ABackupThatCannotBeRestoredIsToldWhereTheMemoryLies) {
    const std::string old = memoryHeader + line('a', 1) + line('b', 2);
    temp.write("Datensammlung.txt", memoryHeader + line('a', 1) + "-bb");
    temp.write("Datensammlung.bak", old);
    FaultyFileSystem failing(2, FaultyFileSystem::Fault::Fail);  // the rename after the delete
    WorkingFolder failingFolder(temp.path(), failing);
    MemoryFile failingMemory(failingFolder, clock, [] { return memoryHeader; });
    EXPECT_EQ(failingMemory.setUp(), 1) << "played with the backup";
    EXPECT_EQ(temp.names(), std::vector<std::string>{"Datensammlung.bak"});
    const Messages told = failingFolder.takeMessages();
    EXPECT_FALSE(told.filesUnchanged);
    ASSERT_EQ(told.problems.size(), 1u);
    EXPECT_NE(told.problems[0].find("\"Datensammlung.bak\""), std::string::npos);
    EXPECT_NE(told.problems[0].find("beim nächsten Zugriff als \"Datensammlung.txt\" zurückgeholt"),
              std::string::npos)
        << told.problems[0];

    EXPECT_EQ(dataLines().size(), 2u);
    EXPECT_EQ(content(), old);
    EXPECT_TRUE(messages().empty());
}

// A file beside the memory that no rewrite explains may be the player's own copy: it is kept.
// New content with no memory beside it is no rewrite of one, whatever it holds: say, what is
// left when the player deletes the backup after a rewrite was cut off.
TEST_F(MemoryFileTest, AnUnfinishedFileWithoutMemoryIsKeptAndTold) {
    const std::string unfinished = memoryHeader + line('a', 1) + line('b', 2);
    temp.write("Datensammlung.tmp", unfinished);
    EXPECT_EQ(memory.setUp(), 0);
    EXPECT_EQ(temp.names(), (std::vector<std::string>{keptName, "Datensammlung.txt"}));
    EXPECT_EQ(temp.read(keptName), unfinished);
    const Messages told = messages();
    ASSERT_EQ(told.notices.size(), 1u);
    EXPECT_NE(told.notices[0].find("\"Datensammlung.tmp\""), std::string::npos);
    EXPECT_TRUE(told.problems.empty());
}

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
        {"a backup the memory is one game on from", "Datensammlung.bak",
         memoryHeader + line('a', 0) + line('b', 1)},
        {"an unfinished file of other positions", "Datensammlung.tmp", memoryHeader + line('y', 2)},
        {"an unfinished file with zeros amid its lines", "Datensammlung.tmp",
         memoryHeader + std::string(20, '\0') + "\r\n" + line('a', 1)},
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

    // A mark that names another file makes no copy the game's own.
    temp.write("Datensammlung.bak", memoryHeader + line('a', 0) + line('b', 1));
    markAsBackup("Datensammlung.txt");
    dataLines();
    EXPECT_EQ(temp.names(), (std::vector<std::string>{keptName, "Datensammlung.txt"}));
    EXPECT_EQ(messages().notices.size(), 1u);
    std::filesystem::remove(temp.path() / keptName);

    // Kept files never replace each other.
    temp.write(keptName, "schon da");
    temp.write("Datensammlung.bak", memoryHeader + line('x', 1));
    dataLines();
    EXPECT_EQ(temp.read(keptName), "schon da");
    EXPECT_EQ(temp.read("Datensammlung-2026-03-05-0907-2.bak"), memoryHeader + line('x', 1));
}

// Puts another file in the memory's place while a rewrite forces its new content to the disk.
class ReplacingFileSystem final : public FileSystem {
public:
    ReplacingFileSystem(const TempFolder& temp, std::string replacement)
        : temp_(temp), replacement_(std::move(replacement)) {}

    // Windows lets no file replace one that is open, but lets it be renamed and deleted: so
    // does the other program. Wine lets it do neither.
    FileError sync(FileHandle file) override {
        temp_.write("Datensammlung.neu", replacement_);
        const auto memory = temp_.path() / "Datensammlung.txt";
        const auto old = temp_.path() / "Datensammlung.alt";
        std::error_code error;
        std::filesystem::rename(memory, old, error);
        if (!error) std::filesystem::remove(old, error);
        if (!error) std::filesystem::rename(temp_.path() / "Datensammlung.neu", memory, error);
        replaced_ = !error;
        return FileSystem::sync(file);
    }

    bool replaced() const { return replaced_; }

private:
    bool replaced_ = false;
    const TempFolder& temp_;
    std::string replacement_;
};

// A rewrite replaces only the file it read: a rewrite that saw every file as changed would never
// learn, one that saw none would drop what another program put there.
TEST_F(MemoryFileTest, AMemoryReplacedFromOutsideDuringARewriteIsLeftAsItIs) {
    temp.write("Datensammlung.txt", memoryHeader + line('a', 1));
    ASSERT_TRUE(reward('a'));

    const std::string replacement = memoryHeader + line('z', 2);
    ReplacingFileSystem replacing(temp, replacement);
    WorkingFolder replacedFolder(temp.path(), replacing);
    MemoryFile replacedMemory(replacedFolder, clock, [] { return memoryHeader; });
    GoodMoveReward edit(std::string(42, 'a'));
    const bool rewritten = replacedMemory.rewrite(edit);
    if (!replacing.replaced()) GTEST_SKIP() << "no other program may replace an open file here";
    EXPECT_FALSE(rewritten);
    EXPECT_EQ(content(), replacement);
    EXPECT_EQ(temp.names(), std::vector<std::string>{"Datensammlung.txt"});
    EXPECT_EQ(replacedFolder.takeMessages().problems,
              std::vector<std::string>{"Die Datei \"Datensammlung.txt\" im Ordner \"" +
                                       temp.path().string() +
                                       "\" konnte nicht geschrieben werden (sie wurde "
                                       "währenddessen von außen geändert)."});
}

// Holds the file given open for itself alone until killed; says in the file given whether it
// could, "ja" or "nein".
int holdOpen(const std::vector<std::string>& arguments) {
    const bool held = openExclusively(pathOfUtf8(arguments.at(0)));
    sayWord(pathOfUtf8(arguments.at(1)), held ? "ja" : "nein");
    waitToBeKilled();
}
const bool holdingOpen = registerChildWork("hold-open", holdOpen);

// Windows lets a program keep every other out of a file it holds open. The game says so in the
// words for it, changes nothing, and learns again once the other has let go.
TEST_F(MemoryFileTest, AMemoryAnotherProgramHoldsOpenIsToldAndLeftAsItIs) {
    const std::string stored = memoryHeader + line('a', 3);
    temp.write("Datensammlung.txt", stored);
    const TempFolder words;
    const auto held = words.path() / "offen";
    ChildProcess holder(
        childArguments("hold-open", {utf8Of(temp.path() / "Datensammlung.txt"), utf8Of(held)}));
    ASSERT_TRUE(holder.started());
    if (awaitWord(held) != "ja") GTEST_SKIP() << noShareModes;

    memory.setUp();
    EXPECT_FALSE(reward('a'));
    const Messages told = messages();
    ASSERT_FALSE(told.problems.empty());
    EXPECT_NE(told.problems[0].find("(sie wird gerade von einem anderen Programm benutzt)"),
              std::string::npos)
        << told.problems[0];

    holder.kill();
    holder.wait();
    EXPECT_EQ(content(), stored);
    EXPECT_EQ(temp.names(), std::vector<std::string>{"Datensammlung.txt"});
    EXPECT_TRUE(reward('a'));
    EXPECT_EQ(content(), memoryHeader + line('a', 4));
}

// Paths reach Windows in UTF-16: a folder whose name has umlauts holds the memory like any
// other, and a message names it as it is.
TEST_F(MemoryFileTest, AFolderNamedWithUmlautsHoldsTheMemory) {
    const auto place = temp.path() / pathOfUtf8("Spielstände Jürgen");
    std::filesystem::create_directory(place);
    std::ofstream(place / "Datensammlung.txt", std::ios::binary) << memoryHeader + line('a', 1);
    WorkingFolder umlautFolder(place);
    MemoryFile umlautMemory(umlautFolder, clock, [] { return memoryHeader; });
    EXPECT_EQ(umlautMemory.setUp(), 1);
    GoodMoveReward edit(std::string(42, 'a'));
    ASSERT_TRUE(umlautMemory.rewrite(edit));
    std::ifstream file(place / "Datensammlung.txt", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), memoryHeader + line('a', 4));
    EXPECT_TRUE(umlautFolder.takeMessages().empty());

    umlautFolder.report(place / "Datensammlung.txt", FileAction::Write, FileError::DiskFull);
    EXPECT_NE(umlautFolder.takeMessages().problems.at(0).find("Spielstände Jürgen\" konnte"),
              std::string::npos);
}

TEST_F(MemoryFileTest, AReadOnlyMemoryIsUsedButNotRewritten) {
    const std::string stored = memoryHeader + line('a', 3);
    temp.write("Datensammlung.txt", stored);
    const auto file = temp.path() / "Datensammlung.txt";
    using std::filesystem::perms;
    std::filesystem::permissions(file, perms::owner_read | perms::group_read | perms::others_read);
    EXPECT_EQ(memory.setUp(), 3);
    EXPECT_FALSE(reward('a'));
    EXPECT_FALSE(reward('b'));
    EXPECT_EQ(dataLines().size(), 1u);
    EXPECT_EQ(content(), stored);
    const Messages told = messages();
    ASSERT_EQ(told.notices.size(), 1u) << "told once";
    EXPECT_NE(told.notices[0].find("schreibgeschützt"), std::string::npos);
    EXPECT_TRUE(told.problems.empty());

    std::filesystem::permissions(file, perms::owner_read | perms::owner_write | perms::group_read);
    const perms mode = std::filesystem::status(file).permissions();
    ASSERT_TRUE(reward('a'));
    EXPECT_EQ(std::filesystem::status(file).permissions(), mode)
        << "a rewrite keeps the file's mode";
}

TEST_F(MemoryFileTest, ALinkIsFollowedAndItsTargetRewritten) {
    TempFolder elsewhere;
    const auto target = elsewhere.path() / "Datensammlung.txt";
    elsewhere.write("Datensammlung.txt", memoryHeader + line('a', 1));
    if (!makeLink(target, temp.path() / "Datensammlung.txt")) GTEST_SKIP() << noLinks;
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

// Where a link leads, another game may be at work: until the game holds that folder, it reads the
// memory but touches nothing there.
TEST_F(MemoryFileTest, AMemoryWhoseFolderCannotBeLockedIsOnlyRead) {
    TempFolder elsewhere;
    elsewhere.write("Datensammlung.txt", memoryHeader + line('a', 1));
    elsewhere.write("Datensammlung.tmp", memoryHeader + line('a', 2));
    if (!makeLink(elsewhere.path() / "Datensammlung.txt", temp.path() / "Datensammlung.txt")) {
        GTEST_SKIP() << noLinks;
    }
    FaultyFileSystem failing(1, FaultyFileSystem::Fault::Fail);  // the first lock only
    WorkingFolder failingFolder(temp.path(), failing);
    MemoryFile failingMemory(failingFolder, clock, [] { return memoryHeader; });
    EXPECT_EQ(failingMemory.setUp(), 1);
    EXPECT_EQ(elsewhere.names(),
              (std::vector<std::string>{"Datensammlung.tmp", "Datensammlung.txt"}));
    const Messages told = failingFolder.takeMessages();
    ASSERT_EQ(told.notices.size(), 1u);
    EXPECT_NE(told.notices[0].find("lässt sich nicht sperren"), std::string::npos);
    EXPECT_TRUE(told.problems.empty());

    GoodMoveReward edit(std::string(42, 'a'));
    EXPECT_TRUE(failingMemory.rewrite(edit)) << "once it holds the folder, it learns";
    EXPECT_EQ(elsewhere.read("Datensammlung.txt"), memoryHeader + line('a', 4));
    EXPECT_EQ(elsewhere.names(), std::vector<std::string>{"Datensammlung.txt"});
}

TEST_F(MemoryFileTest, ANonPlainFileInTheMemorysPlaceIsLeftAloneAndTold) {
    const auto place = temp.path() / "Datensammlung.txt";
    const struct {
        const char* kind;
        std::function<bool()> make;  // false where the system cannot make it
    } cases[] = {
        {"pipe", [&] { return makePipe(place); }},
        {"folder", [&] { return std::filesystem::create_directory(place); }},
        {"link into nowhere", [&] { return makeLink(temp.path() / "fehlt" / "x.txt", place); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        std::filesystem::remove_all(place);
        if (!c.make()) continue;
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

std::string joined(const std::vector<std::string>& notices) {
    std::string text;
    for (const std::string& notice : notices) text += notice + "\n";
    return text;
}

// Where no name can change, what a cut-off rewrite left cannot be put right: the game plays with
// the memory where it lies now, changes no file, and says which files stay as they are.
TEST_F(MemoryFileTest, InAReadOnlyFolderTheMemoryIsReadWhereverItLies) {
    const std::string old = memoryHeader + line('a', -3) + line('b', 2);
    const std::string rewritten = memoryHeader + line('a', -4) + line('b', 2) + line('c', 1);
    const struct {
        const char* state;
        std::optional<std::string> memory, backup, unfinished;
        std::string read;
        double lowest;
        std::vector<std::string> leftAlone;  // the files beside the one read, left as they are
    } cases[] = {
        {"a cut-off rewrite beside the memory",
         old,
         {},
         rewritten.substr(0, 130),
         old,
         -3,
         {"Datensammlung.tmp"}},
        {"between the renames", {}, old, rewritten, old, -3, {"Datensammlung.tmp"}},
        {"only the backup", {}, old, {}, old, -3, {}},
        {"the new memory beside its backup",
         rewritten,
         old,
         {},
         rewritten,
         -4,
         {"Datensammlung.bak"}},
        {"older version: a memory made in part",
         memoryHeader + line('a', -5),
         old,
         {},
         old,
         -3,
         {"Datensammlung.txt"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        TempFolder place;
        for (const auto& [name, text] : {std::pair{"Datensammlung.txt", c.memory},
                                         {"Datensammlung.bak", c.backup},
                                         {"Datensammlung.tmp", c.unfinished}}) {
            if (text) place.write(name, *text);
        }
        const auto before = place.files();
        ReadOnlyFolderSystem readOnly(place.path());
        WorkingFolder readOnlyFolder(place.path(), readOnly);
        MemoryFile readOnlyMemory(readOnlyFolder, clock, [] { return memoryHeader; });

        EXPECT_EQ(readOnlyMemory.setUp(), c.lowest);
        std::string seen = memoryHeader;
        readOnlyMemory.forEachDataLine(
            [&seen](MemoryLine data) { seen += std::string(data.text) + "\r\n"; });
        EXPECT_EQ(seen, c.read);
        GoodMoveReward edit(std::string(42, 'a'));
        EXPECT_FALSE(readOnlyMemory.rewrite(edit));
        EXPECT_EQ(place.files(), before);

        const Messages told = readOnlyFolder.takeMessages();
        EXPECT_TRUE(told.problems.empty()) << joined(told.problems);
        const std::string notices = joined(told.notices);
        EXPECT_NE(notices.find("nichts dazu"), std::string::npos) << notices;
        for (const std::string& name : c.leftAlone) {
            EXPECT_NE(notices.find("\"" + name + "\" im Ordner \"" + place.path().string() +
                                   "\" bleibt unberührt"),
                      std::string::npos)
                << name << " in: " << notices;
        }
        const bool fromBackup = !c.memory || c.read != *c.memory;
        EXPECT_EQ(
            notices.find("spielt mit dem Gedächtnis in \"Datensammlung.bak\"") != std::string::npos,
            fromBackup)
            << notices;
    }
}

// A folder, a link or a pipe under a companion's name would stop every rewrite. It is kept under
// a new name as it is, the player is told which name it had, and the game goes on learning.
TEST_F(MemoryFileTest, ACompanionThatIsNoPlainFileIsKeptAsideAndLearningGoesOn) {
    TempFolder elsewhere;
    elsewhere.write("Kopie.txt", memoryHeader + line('z', 1));
    const struct {
        const char* what;
        const char* name;
        std::function<bool(const std::filesystem::path&)> make;  // false where it cannot be made
    } cases[] = {
        {"a folder as the unfinished file", "Datensammlung.tmp",
         [](const std::filesystem::path& at) {
             std::filesystem::create_directory(at);
             std::ofstream(at / "darin.txt") << "Inhalt";
             return true;
         }},
        {"a link as the unfinished file", "Datensammlung.tmp",
         [&](const std::filesystem::path& at) {
             return makeLink(elsewhere.path() / "Kopie.txt", at);
         }},
        {"a link as the backup", "Datensammlung.bak",
         [&](const std::filesystem::path& at) {
             return makeLink(elsewhere.path() / "Kopie.txt", at);
         }},
        {"a link into nowhere as the backup", "Datensammlung.bak",
         [&](const std::filesystem::path& at) {
             return makeLink(elsewhere.path() / "fehlt.txt", at);
         }},
        {"a pipe as the backup", "Datensammlung.bak", makePipe},
        {"a folder as the backup's mark", "Datensammlung.bak.id",
         [](const std::filesystem::path& at) { return std::filesystem::create_directory(at); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const std::string& name : temp.names())
            std::filesystem::remove_all(temp.path() / name);
        temp.write("Datensammlung.txt", memoryHeader + line('a', 1));
        const auto odd = temp.path() / c.name;
        if (!c.make(odd)) continue;
        const auto kind = std::filesystem::symlink_status(odd).type();

        ASSERT_TRUE(reward('a'));
        EXPECT_EQ(content(), memoryHeader + line('a', 4));
        EXPECT_EQ(temp.names(), (std::vector<std::string>{keptName, "Datensammlung.txt"}));
        EXPECT_EQ(std::filesystem::symlink_status(temp.path() / keptName).type(), kind);
        EXPECT_EQ(elsewhere.read("Kopie.txt"), memoryHeader + line('z', 1));
        const Messages told = messages();
        EXPECT_TRUE(told.problems.empty()) << joined(told.problems);
        ASSERT_EQ(told.notices.size(), 1u);
        EXPECT_NE(told.notices[0].find(std::string("\"") + c.name + "\""), std::string::npos)
            << told.notices[0];
        EXPECT_NE(told.notices[0].find(keptName), std::string::npos) << told.notices[0];

        ASSERT_TRUE(reward('a'));
        EXPECT_TRUE(messages().empty());
    }
    EXPECT_EQ(elsewhere.files(),
              (std::map<std::string, std::string>{{"Kopie.txt", memoryHeader + line('z', 1)}}));
}

// The player is told where the game reads and learns as it is after recovery, in one voice.
TEST_F(MemoryFileTest, ALinkedMemoryIsToldAsItIsFound) {
    TempFolder elsewhere;
    const std::string old = memoryHeader + line('a', 1);
    if (!makeLink(elsewhere.path() / "Datensammlung.txt", temp.path() / "Datensammlung.txt")) {
        GTEST_SKIP() << noLinks;
    }
    elsewhere.write("Datensammlung.bak", old);
    elsewhere.write("Datensammlung.tmp", memoryHeader + line('a', 4));
    {
        // A memory holds the lock of the linked folder as long as it lives.
        MemoryFile linked(folder, clock, [] { return memoryHeader; });
        EXPECT_EQ(linked.setUp(), 1);
    }
    EXPECT_EQ(elsewhere.names(), std::vector<std::string>{"Datensammlung.txt"});
    const Messages told = messages();
    ASSERT_EQ(told.notices.size(), 1u) << joined(told.notices);
    EXPECT_NE(told.notices[0].find("liest und lernt in dieser Datei"), std::string::npos);

    for (const bool exists : {true, false}) {
        SCOPED_TRACE(exists ? "a memory in a read-only folder" : "none in a read-only folder");
        if (!exists) std::filesystem::remove(elsewhere.path() / "Datensammlung.txt");
        ReadOnlyFolderSystem readOnly(elsewhere.path());
        WorkingFolder linkingFolder(temp.path(), readOnly);
        MemoryFile linked(linkingFolder, clock, [] { return memoryHeader; });
        EXPECT_EQ(linked.setUp(), exists ? 1 : 0);
        const Messages linkTold = linkingFolder.takeMessages();
        EXPECT_TRUE(linkTold.problems.empty()) << joined(linkTold.problems);
        ASSERT_EQ(linkTold.notices.size(), 1u) << joined(linkTold.notices);
        const std::string& notice = linkTold.notices[0];
        EXPECT_NE(notice.find("nichts dazu"), std::string::npos) << notice;
        EXPECT_EQ(notice.find("liest und lernt"), std::string::npos) << notice;
        EXPECT_EQ(notice.find("legt sein Gedächtnis dort an"), std::string::npos) << notice;
        EXPECT_EQ(notice.find("spielt mit dem Gedächtnis") != std::string::npos, exists) << notice;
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

const std::string hugeMemoryNewPosition = std::string(41, 'o') + "C";

// Sets up, reads, merges and rewards the memory in the folder given, and writes to the file given
// how many kilobytes the peak of its memory grew by meanwhile.
int workOnHugeMemory(const std::vector<std::string>& arguments) {
    const FixedClock clock;
    WorkingFolder folder(pathOfUtf8(arguments.at(0)));
    MemoryFile memory(folder, clock, [] { return memoryHeader; });
    const long before = peakMemoryKilobytes();
    memory.setUp();
    long seen = 0;
    memory.forEachDataLine([&seen](MemoryLine) { ++seen; });
    std::vector<std::string> entries = {memoryLine('-', hugeMemoryNewPosition, 1)};
    GameMerge merge(entries, 1);
    memory.rewrite(merge);
    GoodMoveReward reward(hugeMemoryNewPosition);
    memory.rewrite(reward);
    std::ofstream(pathOfUtf8(arguments.at(1))) << peakMemoryKilobytes() - before;
    return 0;
}
const bool workingOnHugeMemory = registerChildWork("huge-memory", workOnHugeMemory);

// STEINFALL_LARGE_MEMORY=<lines>,<megabytes> sets the size; the long run in the README takes
// 10,000,000 lines and a line of 1024 MB.
TEST_F(MemoryFileTest, AHugeMemoryIsReadScoredMergedAndRewardedInBoundedMemory) {
    long lines = 1'000'000;
    std::size_t megabytes = 64;
    if (const char* size = std::getenv("STEINFALL_LARGE_MEMORY")) {
        std::sscanf(size, "%ld,%zu", &lines, &megabytes);
    }
    writeLargeMemory(temp.path() / "Datensammlung.txt", lines, megabytes << 20);
    const auto sizeBefore = std::filesystem::file_size(temp.path() / "Datensammlung.txt");
    const TempFolder report;
    {
        ChildProcess child(
            childArguments("huge-memory", {utf8Of(temp.path()), utf8Of(report.path() / "kB")}));
        ASSERT_EQ(child.wait(), 0);
    }
    const long extra = std::stol(report.read("kB"));
    std::cout << "peak memory of the work: " << extra << " kB more than at its start\n";
    EXPECT_LT(extra, 64 * 1024) << "kilobytes";
    // Every byte copied: a line end closes the long line, and the new line is added.
    EXPECT_EQ(std::filesystem::file_size(temp.path() / "Datensammlung.txt"),
              sizeBefore + 2 + memoryLine('-', hugeMemoryNewPosition, 4).size() + 2);
    EXPECT_EQ(temp.names(), std::vector<std::string>{"Datensammlung.txt"});
}

}  // namespace
}  // namespace steinfall

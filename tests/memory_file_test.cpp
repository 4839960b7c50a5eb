#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iostream>

#include "ChildWork.h"
#include "MemoryFileTest.h"
#include "PeakMemory.h"
#include "SpecialFiles.h"
#include "doubles/FaultyFileSystem.h"
#include "platform/FolderLock.h"

namespace steinfall {
namespace {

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
    // With an empty line, which a file of CRs alone holds as CR CR.
    const std::string stored = memoryHeader + line('C', -2) + "\r\n" + line('M', 3);
    const std::string rewarded = memoryHeader + line('C', -2) + "\r\n" + line('M', 4);
    std::string crOnly = stored;
    std::erase(crOnly, '\n');
    temp.write("Datensammlung.txt", crOnly);
    EXPECT_EQ(memory.setUp(), -2);
    EXPECT_EQ(content(), crOnly) << "read as it is, not rewritten";
    EXPECT_EQ(dataLines(), (std::vector<std::string>{memoryLine('-', std::string(42, 'C'), -2), "",
                                                     memoryLine('-', std::string(42, 'M'), 3)}));
    ASSERT_TRUE(reward('M'));
    EXPECT_EQ(content(), rewarded);

    // What converting CR LF once more makes of it: CR CR LF.
    std::string convertedTwice;
    for (const char c : stored) convertedTwice += c == '\n' ? "\r\n" : std::string(1, c);
    temp.write("Datensammlung.txt", convertedTwice);
    EXPECT_EQ(memory.setUp(), -2);
    ASSERT_TRUE(reward('M'));
    EXPECT_EQ(content(), rewarded);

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

// A line end lost between two memory lines glues them together: they are read, scored and
// learnt from as the two lines they were, and written as two. A glued line that is not whole
// memory lines is one line the game could not have written, and stays as it is.
TEST_F(MemoryFileTest, MemoryLinesGluedTogetherAreReadAndWrittenAsTheLinesTheyWere) {
    const std::string first = memoryLine('-', std::string(42, 'C'), 3);
    const std::string second = memoryLine('C', std::string(42, 'M'), -4);
    temp.write("Datensammlung.txt", memoryHeader + first + second + "\r\n" + line('o', 1));
    EXPECT_EQ(memory.setUp(), -4);
    EXPECT_EQ(dataLines(), (std::vector<std::string>{first, second, line('o', 1).substr(0, 45)}));
    std::vector<std::string> entries = {memoryLine('-', std::string(42, 'M'), 1),
                                        memoryLine('-', std::string(42, 'C'), 1)};
    GameMerge merge(entries, 1);
    ASSERT_TRUE(memory.rewrite(merge));
    EXPECT_EQ(content(), memoryHeader + memoryLine('-', std::string(42, 'C'), 4) + "\r\n" +
                             memoryLine('C', std::string(42, 'M'), -3) + "\r\n" + line('o', 1));

    const std::string notWhole = first + second + " Kommentar";
    temp.write("Datensammlung.txt", memoryHeader + notWhole + "\r\n");
    ASSERT_TRUE(reward('C'));
    EXPECT_EQ(content(), memoryHeader + notWhole + "\r\n");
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
        const char* told;
    } cases[] = {
        {"pipe", [&] { return makePipe(place); }, "steht eine benannte Pipe"},
        {"folder", [&] { return std::filesystem::create_directory(place); }, "steht ein Ordner"},
        {"link into nowhere", [&] { return makeLink(temp.path() / "fehlt" / "x.txt", place); },
         "die ins Leere führt"},
        {"link to itself", [&] { return makeLink(place, place); }, "die im Kreis führt"},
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
        ASSERT_EQ(told.notices.size(), 1u);
        EXPECT_NE(told.notices[0].find(c.told), std::string::npos) << told.notices[0];
        EXPECT_TRUE(told.problems.empty());
    }
}

// The player takes away a folder's write bits to keep the game from changing it: so it does, for
// root too, as the memory's own write bits do.
TEST_F(MemoryFileTest, AFolderMadeReadOnlyIsHonouredForRootToo) {
    const std::string stored = memoryHeader + line('a', 3);
    temp.write("Datensammlung.txt", stored);
    using std::filesystem::perms;
    const perms before = std::filesystem::status(temp.path()).permissions();
    std::filesystem::permissions(temp.path(), perms::owner_read | perms::owner_exec);
    const struct Restore {
        const std::filesystem::path& folder;
        perms mode;
        ~Restore() { std::filesystem::permissions(folder, mode); }
    } restore{temp.path(), before};
    FileStatus status;
    ASSERT_FALSE(FileSystem::system().statusAt(temp.path(), Links::Follow, status));
    if ((status.permissions & perms::owner_write) != perms::none) {
        GTEST_SKIP() << "a folder's write bits keep nobody from changing it here";
    }
    EXPECT_EQ(memory.setUp(), 3);
    EXPECT_FALSE(reward('a'));
    EXPECT_EQ(content(), stored);
    EXPECT_EQ(temp.names(), std::vector<std::string>{"Datensammlung.txt"});
    const Messages told = messages();
    ASSERT_EQ(told.notices.size(), 1u);
    EXPECT_NE(
        told.notices[0].find("Der Ordner \"" + utf8Of(temp.path()) + "\" ist schreibgeschützt"),
        std::string::npos)
        << told.notices[0];
    EXPECT_TRUE(told.problems.empty());
}

// A memory with a second name, a hard link from another folder, is parted from it by the first
// rewrite: the player is told once, and the game learns on, while the other name keeps what it
// held.
TEST_F(MemoryFileTest, AMemoryWithASecondNameIsToldOnceAndLearnsOn) {
    TempFolder elsewhere;
    const std::string stored = memoryHeader + line('a', 3);
    temp.write("Datensammlung.txt", stored);
    std::error_code error;
    std::filesystem::create_hard_link(temp.path() / "Datensammlung.txt",
                                      elsewhere.path() / "Datensammlung.txt", error);
    if (error) GTEST_SKIP() << "no hard links can be made here";
    EXPECT_EQ(memory.setUp(), 3);
    EXPECT_EQ(dataLines().size(), 1u);
    const Messages told = messages();
    ASSERT_EQ(told.notices.size(), 1u);
    EXPECT_NE(told.notices[0].find("weiteren Namen"), std::string::npos) << told.notices[0];
    ASSERT_TRUE(reward('a'));
    EXPECT_EQ(content(), memoryHeader + line('a', 4));
    EXPECT_EQ(elsewhere.read("Datensammlung.txt"), stored);
    ASSERT_TRUE(reward('a'));
    EXPECT_TRUE(messages().empty());
}

// A game works on the folder it locked. When the player renames that folder and makes a new one
// under its old name, moving the memory there, the game goes on in the folder it locked and
// leaves the new one, which another game may then lock, alone. Windows keeps a locked folder
// from being renamed at all.
TEST_F(MemoryFileTest, AGameWorksOnTheFolderItLockedWhateverItIsCalledNow) {
    const auto place = temp.path() / "Spiel";
    const auto renamed = temp.path() / "Spiel-alt";
    std::filesystem::create_directory(place);
    const std::string stored = memoryHeader + line('a', 3);
    std::ofstream(place / "Datensammlung.txt", std::ios::binary) << stored;
    FolderLock lock;
    ASSERT_EQ(lock.take(place), FolderLock::Outcome::Taken);
    WorkingFolder gameFolder(place);
    MemoryFile gameMemory(gameFolder, clock, [] { return memoryHeader; });
    EXPECT_EQ(gameMemory.setUp(), 3);

    std::error_code refused;
    std::filesystem::rename(place, renamed, refused);
    if (!refused) {
        std::filesystem::create_directory(place);
        std::filesystem::rename(renamed / "Datensammlung.txt", place / "Datensammlung.txt");
    }
    GoodMoveReward edit(std::string(42, 'a'));
    ASSERT_TRUE(gameMemory.rewrite(edit));
    const auto read = [](const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    if (refused) {
        EXPECT_EQ(read(place / "Datensammlung.txt"), memoryHeader + line('a', 4));
        return;
    }
    EXPECT_EQ(read(place / "Datensammlung.txt"), stored) << "the new folder is left alone";
    EXPECT_EQ(read(renamed / "Datensammlung.txt"), memoryHeader + line('a', 2))
        << "the game learns in the folder it locked, which has lost its memory";
    FolderLock another;
    EXPECT_EQ(another.take(place), FolderLock::Outcome::Taken);
    EXPECT_EQ(another.take(renamed), FolderLock::Outcome::HeldByAnother);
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
    elsewhere.write("Datensammlung.bak.id",
                    backupMarkText(backupMarkOf(elsewhere.path() / "Datensammlung.bak")) + "\r\n");
    {
        // A memory holds the lock of the linked folder as long as it lives.
        MemoryFile linked(folder, clock, [] { return memoryHeader; });
        EXPECT_EQ(linked.setUp(), 1);
    }
    EXPECT_EQ(elsewhere.names(), std::vector<std::string>{"Datensammlung.txt"});
    const Messages told = messages();
    ASSERT_EQ(told.notices.size(), 1u) << asLines(told.notices);
    EXPECT_NE(told.notices[0].find("liest und lernt in dieser Datei"), std::string::npos);

    for (const bool exists : {true, false}) {
        SCOPED_TRACE(exists ? "a memory in a read-only folder" : "none in a read-only folder");
        if (!exists) std::filesystem::remove(elsewhere.path() / "Datensammlung.txt");
        ReadOnlyFolderSystem readOnly(elsewhere.path());
        WorkingFolder linkingFolder(temp.path(), readOnly);
        MemoryFile linked(linkingFolder, clock, [] { return memoryHeader; });
        EXPECT_EQ(linked.setUp(), exists ? 1 : 0);
        const Messages linkTold = linkingFolder.takeMessages();
        EXPECT_TRUE(linkTold.problems.empty()) << asLines(linkTold.problems);
        ASSERT_EQ(linkTold.notices.size(), 1u) << asLines(linkTold.notices);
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

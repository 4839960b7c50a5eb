// What a cut-off rewrite leaves beside the memory, and files the game did not write there: the
// next access finds the old memory or the new one, keeps aside whatever may hold lines the
// memory lacks, and tells the player of it.

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "MemoryFileTest.h"
#include "SpecialFiles.h"
#include "doubles/FaultyFileSystem.h"

namespace steinfall {
namespace {

class MemoryRecoveryTest : public MemoryFileTest {};

// A rewrite writes the new content as "Datensammlung.tmp", marks which file the memory is in
// "Datensammlung.bak.id", renames the memory to "Datensammlung.bak" and the new content to the
// memory, then deletes the backup and the mark. Cut off after any step, the next access finds the
// old memory or the new one, silently; so it does after a rewrite of an older version that wrote
// the new memory in place.
TEST_F(MemoryRecoveryTest, AnInterruptedRewriteLeavesTheOldOrTheNewMemory) {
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

// A rewrite writes memory lines glued together on one line as the lines they were; what it
// leaves when cut off is still known for its own. So is a finished rewrite beside a backup
// without its mark, as an older version left it: the backup is kept, and the player is told
// truly that the memory holds every position in it.
TEST_F(MemoryRecoveryTest, ARewriteThatSplitGluedLinesIsKnownForTheGamesOwn) {
    const std::string old = memoryHeader + memoryLine('-', std::string(42, 'C'), 1) +
                            memoryLine('-', std::string(42, 'M'), 2) + "\r\n" + line('o', 3);
    const std::string rewritten = memoryHeader + line('C', 1) + line('M', 4) + line('o', 3);
    lay({{"Datensammlung.txt", old}});
    ASSERT_TRUE(reward('M'));
    ASSERT_EQ(content(), rewritten);
    for (const std::string& unfinished : {rewritten.substr(0, rewritten.size() - 60), rewritten}) {
        SCOPED_TRACE(unfinished.size());
        lay({{"Datensammlung.txt", old}, {"Datensammlung.tmp", unfinished}});
        dataLines();
        EXPECT_EQ(content(), old);
        EXPECT_EQ(temp.names(), std::vector<std::string>{"Datensammlung.txt"});
        EXPECT_TRUE(messages().empty());
    }

    lay({{"Datensammlung.txt", rewritten}, {"Datensammlung.bak", old}});
    dataLines();
    EXPECT_EQ(content(), rewritten);
    EXPECT_EQ(temp.read(keptName), old);
    const Messages told = messages();
    ASSERT_EQ(told.notices.size(), 1u);
    EXPECT_NE(told.notices[0].find("Das Gedächtnis enthält jede ihrer Stellungen"),
              std::string::npos)
        << told.notices[0];
    EXPECT_EQ(told.notices[0].find("fehlen"), std::string::npos) << told.notices[0];
}

// A rewrite cut off after deleting its backup leaves the mark alone. A file the player then puts
// under the backup's name may get the number the backup had; the length and bytes the mark names
// tell it from the backup, and it is kept. An older version's mark, the number alone, proves
// nothing.
TEST_F(MemoryRecoveryTest, AFileThatGetsTheNumberOfADeletedBackupIsKept) {
    const std::string old = memoryHeader + line('a', 1);
    std::string markLeft;
    for (long faultAt = 1; markLeft.empty(); ++faultAt) {
        ASSERT_LT(faultAt, 30) << "no call left the mark alone";
        lay({{"Datensammlung.txt", old}});
        FaultyFileSystem failing(faultAt, FaultyFileSystem::Fault::Fail);
        WorkingFolder failingFolder(temp.path(), failing);
        MemoryFile failingMemory(failingFolder, clock, [] { return memoryHeader; });
        GoodMoveReward edit(std::string(42, 'a'));
        failingMemory.rewrite(edit);
        if (temp.names() == std::vector<std::string>{"Datensammlung.bak.id", "Datensammlung.txt"}) {
            markLeft = temp.read("Datensammlung.bak.id");
        }
    }
    const std::string rewarded = memoryHeader + line('a', 4);
    const std::string copy = memoryHeader + line('x', 1);  // as long as the backup was
    for (const bool olderVersion : {false, true}) {
        SCOPED_TRACE(olderVersion ? "an older version's mark" : "the mark left");
        lay({{"Datensammlung.txt", rewarded}, {"Datensammlung.bak", copy}});
        auto mark = backupMarkIn(markLeft.substr(0, markLeft.find('\r')));
        ASSERT_TRUE(mark);
        mark->file = backupMarkOf(temp.path() / "Datensammlung.bak").file;
        temp.write("Datensammlung.bak.id",
                   (olderVersion ? std::to_string(mark->file) : backupMarkText(*mark)) + "\r\n");
        dataLines();
        EXPECT_EQ(content(), rewarded);
        EXPECT_EQ(temp.names(), (std::vector<std::string>{keptName, "Datensammlung.txt"}));
        EXPECT_EQ(temp.read(keptName), copy);
        EXPECT_EQ(messages().notices.size(), 1u);
    }
}

// A backup alone, with neither memory nor mark, becomes the memory. It may be the player's own
// copy as well as what an older version left, so the player is told.
TEST_F(MemoryRecoveryTest, ALoneBackupBecomesTheMemoryAndIsTold) {
    const std::string old = memoryHeader + line('a', 1);
    lay({{"Datensammlung.bak", old}});
    EXPECT_EQ(memory.setUp(), 1);
    EXPECT_EQ(content(), old);
    EXPECT_EQ(temp.names(), std::vector<std::string>{"Datensammlung.txt"});
    const Messages told = messages();
    ASSERT_EQ(told.notices.size(), 1u);
    EXPECT_NE(told.notices[0].find("fehlte; die Datei \"Datensammlung.bak\""), std::string::npos)
        << told.notices[0];
    EXPECT_TRUE(told.problems.empty());
}

// An older version wrote the new memory in place. Cut off, it left a memory made in part: the
// backup becomes the memory again, and the part is kept in case it was the player's own.
TEST_F(MemoryRecoveryTest, AMemoryMadeInPartBesideItsBackupIsKeptAsideAndTheBackupRestored) {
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
TEST_F(MemoryRecoveryTest, ABackupThatCannotBeRestoredIsToldWhereTheMemoryLies) {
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
    const Messages next = messages();
    EXPECT_TRUE(next.problems.empty());
    ASSERT_EQ(next.notices.size(), 1u) << "a backup alone becomes the memory, as any does";
    EXPECT_NE(next.notices[0].find("ist jetzt das Gedächtnis"), std::string::npos);
}

// A file beside the memory that no rewrite explains may be the player's own copy: it is kept.
// New content with no memory beside it is no rewrite of one, whatever it holds: say, what is
// left when the player deletes the backup after a rewrite was cut off.
TEST_F(MemoryRecoveryTest, AnUnfinishedFileWithoutMemoryIsKeptAndTold) {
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

TEST_F(MemoryRecoveryTest, AStrayBackupOrUnfinishedFileIsKeptAndTold) {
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

// Where no name can change, what a cut-off rewrite left cannot be put right: the game plays with
// the memory where it lies now, changes no file, and says which files stay as they are.
TEST_F(MemoryRecoveryTest, InAReadOnlyFolderTheMemoryIsReadWhereverItLies) {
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
        EXPECT_TRUE(told.problems.empty()) << asLines(told.problems);
        const std::string notices = asLines(told.notices);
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
TEST_F(MemoryRecoveryTest, ACompanionThatIsNoPlainFileIsKeptAsideAndLearningGoesOn) {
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
        EXPECT_TRUE(told.problems.empty()) << asLines(told.problems);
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

}  // namespace
}  // namespace steinfall

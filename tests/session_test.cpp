// Whole runs of the game in a temporary folder, through the recording window, with every file
// compared byte for byte with the files kept in tests/expected.

#include "Session.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <map>

#include "ExpectedFiles.h"
#include "FaultyFileSystem.h"
#include "FolderWatch.h"
#include "files/MemoryLine.h"
#include "platform/FolderLock.h"

namespace steinfall {
namespace {

const std::vector<std::string> startUpFiles = {
    "Quarlik.log",   "Quarlik.cfg",      "Datensammlung.txt", "Liesmich.txt",
    "Anleitung.txt", "LetztesSpiel.log", "Testbilder.txt",    "Neuerungen.txt",
};

// A position from its pieces.
std::string position(std::initializer_list<std::pair<int, char>> pieces) {
    std::string text(42, 'o');
    for (const auto& [cell, piece] : pieces) text[cell] = piece;
    return text;
}

std::string dataLine(char first, const std::string& position, double value) {
    return memoryLine(first, position, value) + "\r\n";
}

TEST_F(SessionTest, FirstStartInAnEmptyFolderWritesEveryFileInOrder) {
    FolderWatch watch(folder.path());
    random.numbers = {ScriptedRandom::humanBegins};
    Session& run = start();

    EXPECT_EQ(watch.appeared(), startUpFiles);
    for (const std::string& name : startUpFiles) expectSameFile(folder, "first_start", name);
    EXPECT_EQ(random.seeds, std::vector<std::uint32_t>{9 * 3600 + 7 * 60 + 5});

    const RecordingWindow& window = run.window;
    EXPECT_EQ(window[Control::Form1].caption, "STEINFALL - V2.6");
    EXPECT_EQ(window[Control::Label1].caption, "Spieler");
    EXPECT_FALSE(window[Control::Label1].enabled);
    EXPECT_EQ(window[Control::Label4].caption, "unent-\n\rschieden");
    for (const Control checkBox : {Control::Check1, Control::Check2, Control::Check3}) {
        EXPECT_EQ(window[checkBox].check, 1);
    }
    EXPECT_EQ(window[Control::Check2].caption, "berechnen");
    EXPECT_EQ(window[Control::Check3].caption, "aktiv");
    EXPECT_FALSE(window[Control::Command1].shown);
    EXPECT_FALSE(window[Control::Label7].shown);
    EXPECT_TRUE(window.errors().empty());
    EXPECT_FALSE(window.ended());
}

// Human moves, a rolled and a computed computer move with pattern and memory hits, a good-move
// reward, an intervention, a result, a new game opened by a computed move, a draw and the exit;
// then a second start that restores what the exit saved.
TEST_F(SessionTest, AWholeSessionKeepsItsRecordsAndLearns) {
    const auto at = [this](int minute, int second) {
        clock.time = {2026, 3, 5, 9, minute, second};
    };
    // The board before the computed move: human pieces in cells 1 and 2, the computer's in 5.
    const std::string trial0 = position({{0, 'C'}, {1, 'M'}, {2, 'M'}, {5, 'C'}});
    const std::string trial4 = position({{1, 'M'}, {2, 'M'}, {4, 'C'}, {5, 'C'}});
    const std::string trial6 = position({{1, 'M'}, {2, 'M'}, {5, 'C'}, {6, 'C'}});
    folder.write("Datensammlung.txt",
                 "Datensammlung.txt\r\nvon Hand\r\nangelegt\r\n" + dataLine('-', trial0, 2) +
                     dataLine('M', position({{20, 'M'}}), -1) + dataLine('-', trial6, 5) +
                     dataLine('C', swapSides(trial4), 30));
    random.numbers = {ScriptedRandom::humanBegins,  ScriptedRandom::forColumn(5),
                      ScriptedRandom::forColumn(3), ScriptedRandom::computerBegins,
                      ScriptedRandom::forColumn(4), ScriptedRandom::humanBegins};
    Session& run = start();
    EXPECT_EQ(run.state().MiniWert, -1);

    at(10, 0);
    run.dropInto(1);
    run.click(Control::Check2);  // rolled
    at(10, 30);
    run.click(Control::Label1);
    at(11, 0);
    run.dropInto(2);
    run.click(Control::Check2);  // computed: patterns beside the two human pieces, and memory
    at(11, 30);
    run.click(Control::Label1);
    EXPECT_EQ(run.state().Wertung, (std::array<double, 7>{22, 0, 0, 20, -30, 0, 5}));
    EXPECT_EQ(run.state().MiniWert, -30);
    EXPECT_EQ(run.state().Stellung[3], trial0);
    at(12, 0);
    run.click(Control::Label7);  // good move
    at(12, 30);
    run.dropInto(2);
    at(13, 0);
    run.dropInto(6);  // a second person moves for the computer
    at(13, 30);
    run.dropInto(4);
    at(14, 0);
    run.click(Control::Label3);  // human wins
    at(14, 30);
    run.click(Control::Command9);
    EXPECT_EQ(run.state().Runde, 1) << "the computer opened the new game";
    EXPECT_EQ(run.state().Stellung[0], position({{1, 'C'}}))
        << "where the first game's opening human move, sides exchanged, scored";
    at(15, 0);
    run.click(Control::Label4);  // draw
    run.click(Control::Check3);  // templates off
    run.window.setPosition({-1440, 2400});
    at(15, 30);
    run.click(Control::Command1);
    EXPECT_TRUE(run.window.ended());
    EXPECT_TRUE(run.window.errors().empty());
    for (const char* name :
         {"Quarlik.log", "Quarlik.cfg", "Datensammlung.txt", "LetztesSpiel.log"}) {
        expectSameFile(folder, "session", name);
    }

    clock.time = {2026, 12, 24, 18, 0, 0};
    Session& second = start();
    EXPECT_EQ(second.window.position().left, -1440);
    EXPECT_EQ(second.window.position().top, 2400);
    EXPECT_EQ(second.window[Control::Check3].check, 0);
    EXPECT_EQ(second.window[Control::Check3].caption, "nicht aktiv");
    EXPECT_EQ(second.state().MiniWert, -1);
    for (const char* name : {"Quarlik.log", "LetztesSpiel.log", "Datensammlung.txt"}) {
        expectSameFile(folder, "second_start", name);
    }
}

TEST_F(SessionTest, AResultBeforeAnyMoveLeavesTheMemoryAsItWas) {
    random.numbers = {ScriptedRandom::humanBegins, ScriptedRandom::humanBegins};
    Session& run = start();
    const std::string memoryBefore = folder.read("Datensammlung.txt");
    run.click(Control::Label3);
    run.click(Control::Command9);
    EXPECT_EQ(folder.read("Datensammlung.txt"), memoryBefore);
    const std::string lastGame = folder.text("LetztesSpiel.log");
    EXPECT_TRUE(lastGame.ends_with("-1 -  -  -  -  - \r\n" + std::string(57, '-') +
                                   "\r\nSpielende: 09:07:05 - Spieler gewinnt nach 0 Zügen\r\n"));
    EXPECT_NE(folder.text("Quarlik.log").find(" - Spielende: Spieler gewinnt nach 0 Zügen\r\n"),
              std::string::npos);
}

// At the first start the computed opening move comes before the memory and pattern files exist:
// it finds nothing to score, plays the column visited last, and creates neither file early.
TEST_F(SessionTest, AComputedOpeningMoveAtTheFirstStartNeedsNoFiles) {
    FolderWatch watch(folder.path());
    random.numbers = {ScriptedRandom::computerBegins, ScriptedRandom::forColumn(2)};
    Session& run = start();

    EXPECT_EQ(watch.appeared(), startUpFiles);
    EXPECT_EQ(run.state().Runde, 1);
    EXPECT_EQ(run.state().Stellung[0], position({{1, 'C'}})) << "from column 2, column 1 is last";
    EXPECT_EQ(run.state().Dran, Side::Mensch);
    EXPECT_TRUE(run.window[Control::Label7].shown);
    EXPECT_TRUE(run.window.errors().empty());
    const auto& calls = run.window.calls();
    const auto piece = std::find(calls.begin(), calls.end(), "drawCircle 1275 3975 200 12");
    const auto shown = std::find(calls.begin(), calls.end(), "setShown Label2 1");
    EXPECT_LT(piece, shown) << "the opening piece lies on the board before the result buttons show";
}

// Counts what is read.
class CountingFileSystem final : public FileSystem {
public:
    std::size_t bytesRead = 0;
    FileError read(FileHandle file, char* buffer, std::size_t size, std::size_t& got) override {
        const FileError error = FileSystem::read(file, buffer, size, got);
        if (!error) bytesRead += got;
        return error;
    }
};

// The log only grows, and either file may have lost its line ends: start-up asks only whether
// each has a line and reads the settings' first few lines.
TEST_F(SessionTest, StartUpReadsLittleOfAHugeLogOrSettingsFile) {
    const std::string huge(64 << 20, 'x');
    folder.write("Quarlik.log", huge);
    folder.write("Quarlik.cfg", "Quarlik.cfg\r\n" + huge);
    CountingFileSystem counting;
    RecordingWindow window;
    random.numbers = {ScriptedRandom::humanBegins};
    Form1 form(window, clock, random, folder.path(), counting);
    form.startUp();
    EXPECT_FALSE(window.ended());
    EXPECT_LT(counting.bytesRead, 1u << 20);
}

// Every file of the folder with its bytes.
std::map<std::string, std::string> filesOf(const TempFolder& folder) {
    std::map<std::string, std::string> files;
    for (const std::string& name : folder.names()) files[name] = folder.read(name);
    return files;
}

// Whatever the player deletes while the first game runs.
TEST_F(SessionTest, ASecondGameInTheSameFolderEndsWithoutChangingAFile) {
    random.numbers = {ScriptedRandom::humanBegins};
    Session& first = start();
    for (const bool deleted : {false, true}) {
        SCOPED_TRACE(deleted ? "every file deleted" : "every file there");
        if (deleted) {
            for (const std::string& name : folder.names()) {
                std::filesystem::remove(folder.path() / name);
            }
        }
        const auto before = filesOf(folder);

        Session& second = start();
        EXPECT_TRUE(second.window.ended());
        ASSERT_EQ(second.window.errors().size(), 1u);
        EXPECT_NE(second.window.errors()[0].find(folder.path().string()), std::string::npos);
        EXPECT_EQ(filesOf(folder), before);
    }

    first.dropInto(3);
    EXPECT_EQ(first.state().Runde, 1) << "the first plays on";
    first.click(Control::Label3);
    first.click(Control::Command1);
    random.numbers = {ScriptedRandom::humanBegins};
    EXPECT_FALSE(start().window.ended()) << "once the first has ended, the next one starts";
}

// Locking the folder is a call like any other: when it fails, the player learns why, and the
// game ends before it writes a file.
TEST_F(SessionTest, ALockThatCannotBeTakenIsToldAndEndsTheGame) {
    FaultyFileSystem failing(1, FaultyFileSystem::Fault::Fail);
    RecordingWindow window;
    Form1 form(window, clock, random, folder.path(), failing);
    form.startUp();
    EXPECT_TRUE(window.ended());
    ASSERT_EQ(window.errors().size(), 1u);
    EXPECT_NE(window.errors()[0].find("Der Ordner \"" + folder.path().string() +
                                      "\" konnte nicht für dieses Spiel gesperrt werden (Lese- "
                                      "oder Schreibfehler des Datenträgers)."),
              std::string::npos);
    EXPECT_TRUE(folder.names().empty());
}

// The system lets go of the lock when the process holding it dies, however it dies.
TEST_F(SessionTest, AKilledGameLeavesTheFolderFree) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    if (holder == 0) {
        FolderLock lock;
        const bool taken = lock.take(folder.path()) == FolderLock::Outcome::Taken;
        (void)!write(ready[1], &taken, 1);
        pause();
        _exit(0);
    }
    bool taken = false;
    ASSERT_EQ(read(ready[0], &taken, 1), 1);
    ASSERT_TRUE(taken);
    EXPECT_TRUE(start().window.ended()) << "refused while the other process lives";

    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    random.numbers = {ScriptedRandom::humanBegins};
    EXPECT_FALSE(start().window.ended());
    close(ready[0]);
    close(ready[1]);
}

}  // namespace
}  // namespace steinfall

// Whole runs of the game in a temporary folder, through the recording window, with every file
// compared byte for byte with the files kept in tests/expected.

#include "Session.h"

#include <algorithm>
#include <map>

#include "ChildWork.h"
#include "ExpectedFiles.h"
#include "FolderWatch.h"
#include "RecordedSession.h"
#include "doubles/FaultyFileSystem.h"
#include "files/MemoryLine.h"
#include "platform/FolderLock.h"

namespace steinfall {
namespace {

const std::vector<std::string> startUpFiles = {
    "Quarlik.log",   "Quarlik.cfg",      "Datensammlung.txt", "Liesmich.txt",
    "Anleitung.txt", "LetztesSpiel.log", "Testbilder.txt",    "Neuerungen.txt",
};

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
    const RecordedSession recorded;
    folder.write("Datensammlung.txt", recorded.memory());
    random.numbers = recorded.randomNumbers;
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
    EXPECT_EQ(run.state().Stellung[3], recorded.trial0);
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
    EXPECT_EQ(second.window.position().value().left, -1440);
    EXPECT_EQ(second.window.position().value().top, 2400);
    EXPECT_EQ(second.window[Control::Check3].check, 0);
    EXPECT_EQ(second.window[Control::Check3].caption, "nicht aktiv");
    EXPECT_EQ(second.state().MiniWert, -1);
    for (const char* name : {"Quarlik.log", "LetztesSpiel.log", "Datensammlung.txt"}) {
        expectSameFile(folder, "second_start", name);
    }
}

// Where the window system tells no program where its window is (Wayland), "C I A O" saves the
// place the game started with: the stored one, or the default in a folder without settings.
TEST_F(SessionTest, AWindowThatCannotTellItsPlaceSavesThePlaceTheGameStartedWith) {
    const std::string title = "Quarlik.cfg\r\n-----------\r\n";
    const struct {
        const char* folder;
        std::string settingsBefore;
        std::string settingsSaved;
    } cases[] = {
        {"with settings", title + " 2400.5 \r\n-1800 \r\n 0 \r\n 1 \r\n 0 \r\n",
         title + " 2400.5 \r\n-1800 \r\n 0 \r\n 1 \r\n 0 \r\n"},
        {"without settings", "", title + " 0 \r\n 0 \r\n 1 \r\n 1 \r\n 1 \r\n"},
    };
    for (const auto& [name, settingsBefore, settingsSaved] : cases) {
        SCOPED_TRACE(name);
        const TempFolder gameFolder;
        if (!settingsBefore.empty()) gameFolder.write("Quarlik.cfg", settingsBefore);
        random.numbers = {ScriptedRandom::humanBegins};
        RecordingWindow window(std::nullopt);
        Form1 game(window, clock, random, gameFolder.path());
        game.startUp();
        window.setPosition({15, 15});  // the player's wish, which such a window system ignores
        ASSERT_TRUE(window.click(Control::Label4));
        ASSERT_TRUE(window.click(Control::Command1));
        EXPECT_EQ(gameFolder.read("Quarlik.cfg"), settingsSaved);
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

// The log only grows and may have lost its line ends: start-up asks only whether it has a line.
// The settings' title and separator may be of any length: they are read through, in pieces.
TEST_F(SessionTest, StartUpReadsLittleOfAHugeLogAndFindsTheSettingsBehindAHugeLine) {
    const std::string huge(64 << 20, 'x');
    folder.write("Quarlik.log", huge);
    folder.write("Quarlik.cfg",
                 "Quarlik.cfg\r\n" + huge + "\r\n 0 \r\n 0 \r\n 0 \r\n 1 \r\n 0 \r\n");
    CountingFileSystem counting;
    RecordingWindow window;
    random.numbers = {ScriptedRandom::humanBegins};
    Form1 form(window, clock, random, folder.path(), counting);
    form.startUp();
    EXPECT_FALSE(window.ended());
    EXPECT_LT(counting.bytesRead, huge.size() + (1u << 20)) << "the log is not read through";
    EXPECT_EQ(window[Control::Check1].check, 0);
    EXPECT_EQ(window[Control::Check2].check, 1);
}

// Every opening of one file for writing fails, under its own name and under the temporary one
// it is written as first.
class FailingWritesTo final : public FileSystem {
public:
    explicit FailingWritesTo(std::string name) : name_(std::move(name)) {}
    FileError open(const std::filesystem::path& path, OpenMode mode, FileHandle& opened) override {
        const std::string file = path.filename().string();
        if (mode != OpenMode::Read && (file == name_ || file == name_ + ".tmp")) {
            return FileError::DiskError;
        }
        return FileSystem::open(path, mode, opened);
    }

private:
    std::string name_;
};

// Only the memory and the log are essential. Any other file that cannot be read or written costs
// only itself: the player is told once, every other file is as after any first start, and a game
// is played, with the patterns, and learnt.
TEST_F(SessionTest, AFileTheGameCanDoWithoutCostsOnlyItselfAndIsToldOnce) {
    // Each file, and what a folder in its place keeps start-up from doing with it.
    const std::vector<std::pair<std::string, std::string>> files = {
        {"Quarlik.cfg", "gelesen"},        {"Liesmich.txt", "geschrieben"},
        {"Anleitung.txt", "geschrieben"},  {"Neuerungen.txt", "geschrieben"},
        {"Testbilder.txt", "geschrieben"}, {"LetztesSpiel.log", "geschrieben"},
    };
    for (const auto& [name, verbForAFolder] : files) {
        for (const bool aFolder : {true, false}) {
            SCOPED_TRACE(name + (aFolder ? " is a folder" : " cannot be written"));
            TempFolder here;
            if (aFolder) std::filesystem::create_directory(here.path() / name);
            FailingWritesTo failingWrites(name);
            random.numbers = {ScriptedRandom::humanBegins};
            Session run(here, clock, random, aFolder ? FileSystem::system() : failingWrites);
            run.form.startUp();

            ASSERT_FALSE(run.window.ended());
            const std::string reason =
                aFolder ? verbForAFolder + " werden (an ihrer Stelle steht ein Ordner)"
                        : "geschrieben werden (Lese- oder Schreibfehler des Datenträgers)";
            EXPECT_EQ(run.window.errors(),
                      std::vector<std::string>{"Die Datei \"" + name + "\" im Ordner \"" +
                                               here.path().string() + "\" konnte nicht " + reason +
                                               ".\n\nDie betroffenen Dateien sind unverändert "
                                               "geblieben; das Spiel geht weiter."});
            for (const std::string& other : startUpFiles) {
                if (other != name) expectSameFile(here, "first_start", other);
            }
            std::vector<std::string> expectedNames = startUpFiles;
            if (!aFolder) std::erase(expectedNames, name);
            std::sort(expectedNames.begin(), expectedNames.end());
            EXPECT_EQ(here.names(), expectedNames) << "nothing half-made is left";

            run.dropInto(1);
            random.numbers = {ScriptedRandom::forColumn(6)};
            run.click(Control::Label1);
            run.dropInto(2);
            random.numbers = {ScriptedRandom::forColumn(6)};
            run.click(Control::Label1);
            EXPECT_NE(here.text("Quarlik.log").find("Muster gefunden"), std::string::npos)
                << "the patterns beside the two human pieces are known";
            run.click(Control::Label3);
            random.numbers = {ScriptedRandom::humanBegins};
            run.click(Control::Command9);
            EXPECT_NE(here.read("Datensammlung.txt").find(position({{1, 'M'}})), std::string::npos)
                << "the game was learnt";
            run.click(Control::Label4);
            run.click(Control::Command1);
            EXPECT_TRUE(run.window.ended());
            EXPECT_EQ(run.window.errors().size(), 1u) << "told once, up to the end";
        }
    }
}

// Each changing call of a first start fails in turn, and the player is told once. A file the game
// can do without costs only itself. When the folder's lock, the memory or the log fails, the game
// ends; a memory failing after the log took the start leaves the log with its end.
TEST_F(SessionTest, EveryFailingCallOfAFirstStartIsToldOnceAndOnlyAnEssentialFileEndsTheGame) {
    long faultAt = 1;
    for (;; ++faultAt) {
        SCOPED_TRACE("failing at call " + std::to_string(faultAt));
        TempFolder here;
        FaultyFileSystem failing(faultAt, FaultyFileSystem::Fault::Fail);
        random.numbers = {ScriptedRandom::humanBegins};
        Session run(here, clock, random, failing);
        run.form.startUp();
        if (!failing.struck()) {
            EXPECT_TRUE(run.window.errors().empty());
            break;
        }
        ASSERT_EQ(run.window.errors().size(), 1u);
        const std::string& told = run.window.errors()[0];
        const bool memoryFailed = told.find("\"Datensammlung.txt\"") != std::string::npos;
        if (!run.window.ended()) {
            EXPECT_FALSE(memoryFailed) << told;
            EXPECT_NE(told.find("Spiel geht weiter."), std::string::npos) << told;
            continue;
        }
        EXPECT_TRUE(told.starts_with("STEINFALL kann in seinem Ordner")) << told;
        const auto names = [&told](std::string_view file) {
            return told.find("\"" + std::string(file) + "\"") != std::string::npos;
        };
        const bool lockFailed = told.find("für dieses Spiel gesperrt") != std::string::npos;
        EXPECT_TRUE(memoryFailed || names("Quarlik.log") || lockFailed) << told;
        if (memoryFailed) {
            const std::string log = here.text("Quarlik.log");
            EXPECT_TRUE(log.starts_with("Quarlik.Log") && log.ends_with("Programmende\r\n\r\n"))
                << log;
        }
    }
    EXPECT_GE(faultAt, 60) << "every file of a first start was written";
}

// What stands in the memory's place may be no file at all: no failure, the game says so and plays
// without memory.
TEST_F(SessionTest, AFolderInTheMemorysPlaceIsToldAndTheGamePlaysWithoutMemory) {
    std::filesystem::create_directory(folder.path() / "Datensammlung.txt");
    random.numbers = {ScriptedRandom::humanBegins};
    Session& run = start();
    EXPECT_FALSE(run.window.ended());
    ASSERT_EQ(run.window.errors().size(), 1u);
    EXPECT_NE(run.window.errors()[0].find("spielt ohne Gedächtnis"), std::string::npos);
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
        const auto before = folder.files();

        Session& second = start();
        EXPECT_TRUE(second.window.ended());
        ASSERT_EQ(second.window.errors().size(), 1u);
        EXPECT_NE(second.window.errors()[0].find(folder.path().string()), std::string::npos);
        EXPECT_EQ(folder.files(), before);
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

// Holds the lock of the folder given until killed; says whether it took it in a file of the name
// given, "ja" or "nein".
int holdLock(const std::vector<std::string>& arguments) {
    FolderLock lock;
    const bool taken = lock.take(pathOfUtf8(arguments.at(0))) == FolderLock::Outcome::Taken;
    sayWord(pathOfUtf8(arguments.at(1)), taken ? "ja" : "nein");
    waitToBeKilled();
}
const bool holdingLock = registerChildWork("hold-lock", holdLock);

// The system lets go of the lock when the process holding it dies, however it dies.
TEST_F(SessionTest, AKilledGameLeavesTheFolderFree) {
    const TempFolder words;
    const auto taken = words.path() / "gesperrt";
    ChildProcess holder(childArguments("hold-lock", {utf8Of(folder.path()), utf8Of(taken)}));
    ASSERT_TRUE(holder.started());
    ASSERT_EQ(awaitWord(taken), "ja");
    EXPECT_TRUE(start().window.ended()) << "refused while the other process lives";

    holder.kill();
    holder.wait();
    random.numbers = {ScriptedRandom::humanBegins};
    EXPECT_FALSE(start().window.ended());
}

}  // namespace
}  // namespace steinfall

// The player's record: what the declared games add up to, how the view and --bilanz say it, the
// learning curve's drawing, and the reading in slices that changes no file.

#include <gtest/gtest.h>

#include "GeneratedMemory.h"
#include "LogLines.h"
#include "RecordedSession.h"
#include "Session.h"
#include "TempFolder.h"
#include "files/GameTally.h"
#include "ui/Bilanz.h"
#include "ui/BilanzTexts.h"
#include "ui/LearningCurve.h"
#include "ui/ScreenFit.h"

namespace steinfall {
namespace {

using namespace std::chrono;

// The first date of every tally here; declare() dates game k at firstDay + k days.
constexpr sys_days firstDay = sys_days(2026y / March / 5);

// A 10-move game with computed moves and 0 and false in the other fields; the tests below count
// such games as games against the computer.
DeclaredGame againstComputer(char winner, sys_days date = firstDay) {
    return {date, 0, winner, 10, MoveMode::Computed, false};
}

// `games` games against the computer, one a day, the computer winning those `wins` says.
template <typename Wins>
void declare(GameTally& tally, int games, Wins&& wins) {
    // 'C' records a computer win and 'M' a human one; each game falls a day after the last, so the
    // start dates of blocks can be checked.
    for (int game = 0; game < games; ++game) {
        tally.declared(againstComputer(wins(game) ? 'C' : 'M', firstDay + days(game)));
    }
}

// 45 games: the computer wins 6 of the first 20, 14 of the next 20 and all of the last 5.
GameTally learningTally() {
    GameTally tally;
    tally.programStarted();
    // Zero-based games 0 to 5, 20 to 33 and 40 to 44 are computer wins: 6, 14 and 5.
    declare(tally, 45, [](int game) {
        return game < 20 ? game < 6 : game < 40 ? game < 34 : true;
    });
    return tally;
}

TEST(GameTally, CountsEveryGameAndOnlyThoseAgainstTheComputerInTheCurve) {
    GameTally tally = learningTally();
    // A dateless draw with mixed moves counts in all() but not against the computer.
    tally.declared({std::nullopt, 0, '-', 30, MoveMode::Mixed, false});
    // A new start, so sinceStart holds only the two games declared after it.
    tally.programStarted();
    // A computer win with its last flag set: it counts in all().computer, but not against the
    // computer.
    tally.declared({firstDay, 0, 'C', 4, MoveMode::Computed, true});
    // Rolled moves keep this human win out of the games against the computer too.
    tally.declared({firstDay, 0, 'M', 6, MoveMode::Rolled, false});

    EXPECT_EQ(tally.all().total(), 48);
    EXPECT_EQ(tally.all().computer, 6 + 14 + 5 + 1);
    EXPECT_EQ(tally.all().draw, 1);
    EXPECT_EQ(tally.againstComputer().total(), 45);
    EXPECT_EQ(tally.sinceStart().total(), 2);
    EXPECT_EQ(tally.moves(), 45 * 10 + 30 + 4 + 6);
    EXPECT_EQ(tally.firstDate(), firstDay);
    ASSERT_EQ(tally.curve().size(), 2u) << "the five games of the open block are no point yet";
    EXPECT_EQ(tally.curve()[0].wins, 6);
    EXPECT_EQ(tally.curve()[1].wins, 14);
    // Block two begins with zero-based game 20, dated firstDay + 20 days.
    EXPECT_EQ(tally.curve()[1].firstDate, firstDay + days(20));
    EXPECT_EQ(tally.firstWins(), 6);
    // Of zero-based games 25 to 44, games 25 to 33 and 40 to 44 are computer wins.
    EXPECT_EQ(tally.lastWins(), 9 + 5) << "games 26 to 45";
}

// However long the log, the curve keeps at most its hundred points: past them, each point stands
// for twice the games.
TEST(GameTally, JoinsNeighbouringPointsBeyondTheMostItKeeps) {
    GameTally tally;
    // One block more than the curve keeps, which forces blocks to double to 40 games.
    const int blocks = static_cast<int>(GameTally::mostBlocks) + 1;
    // Blocks of 20 alternate between all wins and no wins, so every joined block of 40 holds 20;
    // with a hundred kept, 2,050 games make 51 blocks of 40 and leave 10 open.
    declare(tally, blocks * 20 + 30, [](int game) { return game / 20 % 2 == 0; });
    ASSERT_EQ(tally.gamesPerBlock(), 40);
    ASSERT_EQ(tally.curve().size(), 51u) << "the hundred and first block and the next joined";
    for (const CurveBlock& block : tally.curve()) EXPECT_EQ(block.wins, 20);
    // Points now start 40 games apart.
    EXPECT_EQ(tally.curve()[1].firstDate, firstDay + days(40));
    EXPECT_EQ(tally.firstWins(), 20);
}

// Fixed memory figures, so the text tests vary only the tally and the errors.
Bilanz bilanzOf(GameTally tally) {
    Bilanz bilanz;
    bilanz.games = std::move(tally);
    bilanz.positions = 45928;
    // 2,158,000 bytes show as 2.107 KB, because 2,158,000 / 1024 is 2,107.4.
    bilanz.memoryBytes = 2'158'000;
    return bilanz;
}

TEST(BilanzTexts, SayEveryFigureTheCurveAndTheSentence) {
    Bilanz bilanz = bilanzOf(learningTally());
    // These are nonzero, so the last two figures appear; the empty tally below shows neither.
    bilanz.undeclared = 1;
    bilanz.unreadableLines = 1234;
    const BilanzTexts texts = bilanzTexts(bilanz);
    // 25 / 45 is 55.6 %, shown as 56 %; 450 moves over 45 games give 10,0.
    EXPECT_EQ(texts.figures,
              (std::vector<std::string>{
                  "Erklärte Spiele: 45, seit dem 5.3.2026",
                  "  Computer gewinnt: 25 (56 %)",
                  "  Spieler gewinnt: 20 (44 %)",
                  "  Unentschieden: 0 (0 %)",
                  "Davon gegen den Computer (nur berechnete Züge, kein Eingriff): 45",
                  "  Computer gewinnt: 25 (56 %)",
                  "  Spieler gewinnt: 20 (44 %)",
                  "  Unentschieden: 0 (0 %)",
                  "Seit dem letzten Programmstart: 45 Spiele",
                  "Züge je Spiel im Schnitt: 10,0",
                  "Gedächtnis: 45.928 Stellungen, 2.107 KB",
                  "Begonnen, aber nicht erklärt: 1 Spiel",
                  "Unlesbare Zeilen im Logbuch: 1.234",
              }));
    // Only the two closed blocks are points: 6 of 20 from 5.3., and 14 of 20 from day 20, which is
    // 25.3.; the open five games are left out.
    EXPECT_EQ(texts.curve,
              "Lernkurve, Siege des Computers je 20 Spiele gegen ihn, von alt nach neu: "
              "30 % ab 5.3.2026, 70 % ab 25.3.2026");
    EXPECT_EQ(texts.sentence,
              "In den ersten 20 Spielen gewann der Computer 6 (30 %), in den letzten 20 gewann er "
              "14 (70 %).");
}

TEST(BilanzTexts, SayHowManyGamesTheCurveStillNeedsAndWhatIsMissing) {
    GameTally tally;
    // 19 games leave the curve one game short, which the sentence tells in the singular.
    declare(tally, 19, [](int) { return false; });
    Bilanz bilanz = bilanzOf(tally);
    // Both files fail: the log's error leads the figures and the memory's error ends them.
    bilanz.logError = FileError::NoPermission;
    bilanz.memoryError = FileError::Missing;
    const BilanzTexts texts = bilanzTexts(bilanz);
    EXPECT_EQ(texts.figures.front(),
              "Logbuch: „Quarlik.log“ ist nicht lesbar (keine Berechtigung)");
    EXPECT_EQ(texts.figures.at(texts.figures.size() - 1),
              "Gedächtnis: keine Datei „Datensammlung.txt“ im Ordner");
    EXPECT_EQ(texts.curve, "Lernkurve: noch keine 20 Spiele gegen den Computer");
    EXPECT_EQ(texts.sentence,
              "Noch 1 Spiel gegen den Computer, dann zeigt sich, ob er gegen Sie dazulernt.");

    // With no games, the figures drop the breakdowns, the first date and the moves per game.
    const BilanzTexts none = bilanzTexts(bilanzOf({}));
    EXPECT_EQ(none.figures, (std::vector<std::string>{
                                "Erklärte Spiele: 0",
                                "Davon gegen den Computer (nur berechnete Züge, kein Eingriff): 0",
                                "Seit dem letzten Programmstart: 0 Spiele",
                                "Gedächtnis: 45.928 Stellungen, 2.107 KB",
                            }));
    EXPECT_EQ(none.sentence,
              "Noch 20 Spiele gegen den Computer, dann zeigt sich, ob er gegen Sie dazulernt.");
}

TEST(LearningCurve, DrawsAPointPerBlockOverTheScaleWithTheDaysBeneath) {
    const Drawing drawing = learningCurveDrawing(learningTally());
    ASSERT_EQ(drawing.dots.size(), 2u);
    const Drawing::Dot& first = drawing.dots[0];
    const Drawing::Dot& second = drawing.dots[1];
    EXPECT_LT(first.x, second.x);
    // y grows downwards, so the higher share has the smaller y.
    EXPECT_GT(first.y, second.y) << "70 % stands higher than 30 %";

    const auto textAt = [&](std::string_view text) {
        for (const Drawing::Text& shown : drawing.texts) {
            if (shown.text == text) return shown;
        }
        ADD_FAILURE() << "no text " << text;
        return Drawing::Text{};
    };
    // The scale labels mark the heights; each dot lies at its share between 0 % and 100 % in
    // integer arithmetic, so 30 % sits at zero + (full - zero) * 30 / 100.
    const int zero = textAt("0 %").y, half = textAt("50 %").y, full = textAt("100 %").y;
    EXPECT_EQ(first.y, zero + (full - zero) * 30 / 100);
    EXPECT_EQ(second.y, zero + (full - zero) * 70 / 100);
    // A guide line at the height of the 50 % label, wider than half the drawing.
    EXPECT_TRUE(std::ranges::any_of(drawing.lines, [&](const Drawing::Line& line) {
        return line.y1 == half && line.y2 == half && line.x2 - line.x1 > drawing.width / 2;
    })) << "the 50 % mark";
    // Each block's start date stands under its dot, below the 0 % label.
    EXPECT_EQ(textAt("5.3.2026").x, first.x);
    EXPECT_EQ(textAt("25.3.2026").x, second.x);
    EXPECT_GT(textAt("25.3.2026").y, zero);

    // An empty tally draws no dots and a note on when the line begins.
    const Drawing empty = learningCurveDrawing({});
    EXPECT_TRUE(empty.dots.empty());
    EXPECT_TRUE(std::ranges::any_of(empty.texts, [](const Drawing::Text& text) {
        return text.text == "Die Linie beginnt nach 20 Spielen gegen den Computer.";
    }));
}

// The view stands beside the game's window, which stays in sight and usable.
TEST(BesidePosition, GoesRightOfTheWindowElseLeftElseAsFarRightAsTheScreenAllows) {
    // One screen of 1280 by 1024; rects are left, top, right and bottom, and the view is 500 by
    // 450 with a gap of 8.
    const std::vector<ScreenRect> screen = {{0, 0, 1280, 1024}};
    // To the right: 600 + 8 = 608. To the left: 700 - 8 - 500 = 192. Neither fits: 1280 - 500 =
    // 780. Too low: 1024 - 450 = 574.
    const struct {
        ScreenRect game;
        int x, y;
    } cases[] = {
        {{100, 50, 600, 450}, 608, 50},
        {{700, 60, 1200, 460}, 192, 60},
        {{300, 70, 900, 470}, 780, 70},
        {{300, 800, 900, 1000}, 780, 574},
    };
    for (const auto& c : cases) {
        const ScreenPoint place = besidePosition(c.game, 500, 450, 8, screen);
        EXPECT_EQ(place.x, c.x);
        EXPECT_EQ(place.y, c.y);
    }
}

// A log and a memory of a few megabytes: several slices, the progress only rising, the figures
// those of reading all at once, and not a byte of the folder changed.
TEST(BilanzReading, ReadsInSlicesAndChangesNothing) {
    using namespace logLines;
    TempFolder folder;
    const auto game = [](char winner) {
        return joined(lines(move("09:01:00", 'M'), patternHit(), move("09:01:00", 'C'),
                            result("09:02:00", winner, 2), newGame("09:03:00")));
    };
    // One start with the switches read, then 20,000 games.
    std::string log =
        joined(lines(header("5.3.2026"), start("09:00:00", "5.3.2026"), switchesOn("09:00:00")));
    // Each round holds one computer win and three human wins, so the computer wins 5,000 of the
    // 20,000 games.
    for (int round = 0; round < 5000; ++round) log += game('C') + game('M') + game('M') + game('M');
    folder.write("Quarlik.log", log);
    std::string memory = "Datensammlung.txt\r\nV2.6\r\n5.3.2026\r\n";
    // 30,000 empty-board positions, then a line "kurz" that adds its 6 bytes to memoryBytes but
    // adds no position.
    for (int line = 0; line < 30000; ++line) memory += "-" + std::string(42, 'o') + " 1\r\n";
    folder.write("Datensammlung.txt", memory + "kurz\r\n");
    // Taken before reading, to show that the reading adds and removes nothing.
    const std::vector<std::string> names = folder.names();

    BilanzReading reading(FileSystem::system(), folder.path());
    // steps counts every call of step(), including the last one, which returns false.
    int steps = 1;
    double progress = reading.progress();
    while (reading.step()) {
        ++steps;
        EXPECT_GE(reading.progress(), progress);
        progress = reading.progress();
    }
    // Files of this size take several slices.
    EXPECT_GE(steps, 5);
    EXPECT_EQ(reading.progress(), 1);
    const Bilanz& bilanz = reading.bilanz();
    EXPECT_FALSE(bilanz.logError);
    EXPECT_EQ(bilanz.games.all().total(), 20000);
    EXPECT_EQ(bilanz.games.all().computer, 5000);
    EXPECT_EQ(bilanz.undeclared, 0);
    EXPECT_EQ(bilanz.unreadableLines, 0);
    EXPECT_EQ(bilanz.positions, 30000);
    EXPECT_EQ(bilanz.memoryBytes, memory.size() + 6);
    // Reading in one go must give the same report as reading in slices.
    EXPECT_EQ(bilanzReport(readBilanz(FileSystem::system(), folder.path())), bilanzReport(bilanz));

    // names() hides the game's lock file, so only other added or removed files would show here.
    EXPECT_EQ(folder.names(), names);
    EXPECT_EQ(folder.read("Quarlik.log"), log);
}

// Two entries glued together by a lost line end are two positions, as the game reads them.
TEST(BilanzReading, CountsGluedMemoryLinesAsTheGameReadsThem) {
    TempFolder folder;
    // No line end follows the second entry, so the third runs on from it; the reading still counts
    // three positions.
    folder.write("Datensammlung.txt", memoryHeader + memoryLine('-', positionOf(1), 3) + "\r\n" +
                                          memoryLine('-', positionOf(2), 3) +
                                          memoryLine('-', positionOf(3), 4) + "\r\n");
    EXPECT_EQ(readBilanz(FileSystem::system(), folder.path()).positions, 3);
}

TEST(BilanzReading, CreatesNothingInAFolderWithoutFiles) {
    TempFolder folder;
    const Bilanz bilanz = readBilanz(FileSystem::system(), folder.path());
    EXPECT_EQ(bilanz.logError.kind, FileError::Missing);
    EXPECT_EQ(bilanz.memoryError.kind, FileError::Missing);
    // Both files are reported missing, and the reading creates nothing in the folder.
    EXPECT_TRUE(folder.names().empty());
}

// The known log of 40 games against the computer, then this run: the view shows the record of the
// log and of the run, and opening it changes no file.
TEST_F(SessionTest, TheViewShowsTheRecordOfTheLogAndOfThisRunAndChangesNoFile) {
    folder.write("Quarlik.log", logLines::learningLog());
    folder.write("Datensammlung.txt", RecordedSession().memory());
    random.numbers = {ScriptedRandom::humanBegins, ScriptedRandom::forColumn(0)};
    Session& run = start();

    auto files = folder.files();
    // No game of this run has ended yet, so the figures are the log's alone; the four short memory
    // lines show as 0,2 KB.
    const BilanzTexts before = run.window.openBilanz();
    EXPECT_EQ(folder.files(), files);
    EXPECT_EQ(before.figures,
              (std::vector<std::string>{
                  "Erklärte Spiele: 40, seit dem 1.3.2026",
                  "  Computer gewinnt: 20 (50 %)",
                  "  Spieler gewinnt: 20 (50 %)",
                  "  Unentschieden: 0 (0 %)",
                  "Davon gegen den Computer (nur berechnete Züge, kein Eingriff): 40",
                  "  Computer gewinnt: 20 (50 %)",
                  "  Spieler gewinnt: 20 (50 %)",
                  "  Unentschieden: 0 (0 %)",
                  "Seit dem letzten Programmstart: 0 Spiele",
                  "Züge je Spiel im Schnitt: 2,0",
                  "Gedächtnis: 4 Stellungen, 0,2 KB",
              }));
    // Both blocks of the log start on 1.3.2026.
    EXPECT_EQ(before.curve,
              "Lernkurve, Siege des Computers je 20 Spiele gegen ihn, von alt nach neu: "
              "30 % ab 1.3.2026, 70 % ab 1.3.2026");
    EXPECT_EQ(before.sentence,
              "In den ersten 20 Spielen gewann der Computer 6 (30 %), in den letzten 20 gewann er "
              "14 (70 %).");

    // The player's win gets declared: 41 games in all and one since the start; among the last 20
    // games against the computer, the oldest, a computer win, gives way to it, so 14 becomes 13,
    // which is 65 %.
    run.dropInto(3);
    run.click(Control::Label1);
    run.click(Control::Label3);  // the player wins
    files = folder.files();
    const BilanzTexts after = run.window.openBilanz();
    // Opening the view after a declared game still writes nothing.
    EXPECT_EQ(folder.files(), files);
    EXPECT_EQ(after.figures.at(0), "Erklärte Spiele: 41, seit dem 1.3.2026");
    EXPECT_EQ(after.figures.at(8), "Seit dem letzten Programmstart: 1 Spiel");
    EXPECT_EQ(after.sentence,
              "In den ersten 20 Spielen gewann der Computer 6 (30 %), in den letzten 20 gewann er "
              "13 (65 %).");
    // No error reached the window during the run or during either opening of the view.
    EXPECT_TRUE(run.window.errors().empty());
}

}  // namespace
}  // namespace steinfall

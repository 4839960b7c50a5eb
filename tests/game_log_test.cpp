// The activity log read back: every record the game writes, the line ends it may have been
// converted to, games across midnight, interventions and changes of the move mode, and the
// lines it cannot read.

#include <gtest/gtest.h>

#include "LogLines.h"
#include "TempFolder.h"
#include "files/GameLog.h"
#include "files/LineReader.h"
#include "ui/BilanzTexts.h"

namespace steinfall {
namespace {

using namespace logLines;

// A declared game in a few words: "5.3.2026 09:02:00 C 2 computed".
std::string described(const DeclaredGame& game) {
    // Indexed by the mode's integer value, so the names must stay in the order of its enumerators.
    static constexpr const char* modes[] = {"computed", "rolled", "mixed"};
    char time[16];
    // Seconds since midnight split into hours, minutes and seconds: 32520 gives 9, 542 % 60 = 2
    // and 0, so "09:02:00"; the buffer of 16 holds those eight characters and the terminator.
    std::snprintf(time, sizeof time, "%02d:%02d:%02d", game.seconds / 3600, game.seconds / 60 % 60,
                  game.seconds % 60);
    // A game whose date the log never gave, as when its beginning is lost, shows "-" in place of
    // the date.
    return (game.date ? dateTextOf(*game.date) : "-") + " " + time + " " + game.winner + " " +
           std::to_string(game.moves) + " " + modes[static_cast<int>(game.mode)] +
           (game.intervened ? " intervened" : "");
}

// Collects what GameLog reports while reading: starts are counted and each declared game is kept
// as a described line; the undeclared and unreadable counts are not reported line by line and are
// copied from the log after the last line.
struct ReadLog final : public GameLogEvents {
    void programStarted() override { ++starts; }
    void declared(const DeclaredGame& game) override { games.push_back(described(game)); }

    std::vector<std::string> games;
    int starts = 0;
    long undeclared = 0;
    long unreadable = 0;

    // Comparing all four fields lets one EXPECT_EQ check a whole reading.
    bool operator==(const ReadLog& other) const {
        return games == other.games && starts == other.starts && undeclared == other.undeclared &&
               unreadable == other.unreadable;
    }
};

// Google Test finds this for ReadLog values, so a failed comparison prints the counts and then one
// game per line.
void PrintTo(const ReadLog& read, std::ostream* out) {
    *out << "starts " << read.starts << ", undeclared " << read.undeclared << ", unreadable "
         << read.unreadable << ", games:";
    for (const std::string& game : read.games) *out << "\n  " << game;
}

// The log as the view reads it: a file, line by line.
ReadLog readLog(const TempFolder& folder, const std::string& bytes) {
    // Overwrites the same file name, so one folder serves every case in turn.
    folder.write("Quarlik.log", bytes);
    LineReader reader(FileSystem::system(), folder.path() / "Quarlik.log");
    ReadLog read;
    GameLog log(read);
    // next gives one line at a time without its line end; of a line too long for one piece it
    // gives only the first piece and passes over the rest, so the 300,000-character line reaches
    // the log once.
    std::string_view line;
    while (reader.next(line)) log.read(line);
    // A read error would end the loop early and drop the remaining lines unnoticed, so it fails
    // the case.
    EXPECT_FALSE(reader.error());
    // Taken after the last line: a game still open at the end of the file is not counted as
    // undeclared, as in the case whose last start is followed only by a move, which expects 3
    // starts but 2 undeclared.
    read.undeclared = log.undeclared();
    read.unreadable = log.unreadable();
    return read;
}

ReadLog expected(std::vector<std::string> games, int starts, long undeclared = 0,
                 long unreadable = 0) {
    ReadLog read;
    read.games = std::move(games);
    read.starts = starts;
    read.undeclared = undeclared;
    read.unreadable = unreadable;
    return read;
}

// A run with every record the game writes: three games, each mode and result.
const std::vector<std::string> everyRecord =
    lines(header("5.3.2026"), start("09:00:00", "5.3.2026"), switchesOn("09:00:00"),
          move("09:01:00", 'M'), patternHit(), master(true), master(false), move("09:01:10", 'C'),
          goodMove("09:01:20"), result("09:02:00", 'C', 2), newGame("09:03:00"),
          move("09:03:00", 'C'), move("09:03:30", 'M'), result("09:04:00", '-', 2),
          newGame("09:05:00"), result("09:05:10", 'M', 0), end());
// All three games count as computed because the switch set on at the start carries over each new
// game; the header line is no start, so one start is counted.
const std::vector<std::string> everyRecordGames = {"5.3.2026 09:02:00 C 2 computed",
                                                   "5.3.2026 09:04:00 - 2 computed",
                                                   "5.3.2026 09:05:10 M 0 computed"};

// In the hand-edited case the seven odd lines, from the other program's line to the UTF-8 result,
// each count once as unreadable; the start dated 30.2.2026 counts as no start, so the mode set
// before it holds and the last result reads as computed.
TEST(GameLog, ReadsEveryRecordAndLineEndAndPassesOverWhatItCannotRead) {
    // The ü here is in UTF-8 bytes, while the log's texts are read as Windows-1252, so this line
    // counts as unreadable.
    const std::string utf8Result =
        timed("09:02:00", " - Spielende: Spieler gewinnt nach 2 Z\xC3\xBCgen");
    // In the midnight case a result earlier in the day than the record before it moves the date on
    // by one: 00:00:05 after 23:59:59 gives 1.1.2026, 23:00:00 after 00:01:00 stays, 00:30:00
    // after 23:30:00 gives 2.1.2026, and the second start brings its own date.
    const struct {
        const char* name;
        std::string log;
        ReadLog read;
    } cases[] = {
        {"header only", joined(header("5.3.2026")), expected({}, 0)},
        {"every record, CR LF", joined(everyRecord), expected(everyRecordGames, 1)},
        {"every record, LF", joined(everyRecord, "\n"), expected(everyRecordGames, 1)},
        {"every record, CR", joined(everyRecord, "\r"), expected(everyRecordGames, 1)},
        {"every record, CR CR LF", joined(everyRecord, "\r\r\n"), expected(everyRecordGames, 1)},
        {"no line end after the last result",
         joined(lines(start("09:00:00", "5.3.2026"), switchesOn("09:00:00"))) +
             result("09:02:00", 'M', 2),
         expected({"5.3.2026 09:02:00 M 2 computed"}, 1)},
        {"a day later for each midnight the times cross",
         joined(lines(start("23:58:00", "31.12.2025"), switchesOn("23:58:00"),
                      move("23:59:59", 'M'), result("00:00:05", 'C', 1), newGame("00:01:00"),
                      result("23:00:00", 'M', 0), newGame("23:30:00"), result("00:30:00", '-', 0),
                      start("08:00:00", "5.1.2026"), result("08:01:00", 'M', 0))),
         expected({"1.1.2026 00:00:05 C 1 computed", "1.1.2026 23:00:00 M 0 computed",
                   "2.1.2026 00:30:00 - 0 computed", "5.1.2026 08:01:00 M 0 rolled"},
                  2)},
        {"an intervention",
         joined(lines(start("09:00:00", "5.3.2026"), switchesOn("09:00:00"), move("09:01:00", 'M'),
                      intervention("09:02:00"), result("09:03:00", 'C', 2), newGame("09:04:00"),
                      result("09:05:00", 'C', 0))),
         expected({"5.3.2026 09:03:00 C 2 computed intervened", "5.3.2026 09:05:00 C 0 computed"},
                  1)},
        {"the move mode: all off at a start, set before the first move, changed after it",
         joined(lines(start("09:00:00", "5.3.2026"), move("09:00:10", 'C'),
                      result("09:00:20", 'M', 1), newGame("09:01:00"), moveMode("09:01:00", true),
                      move("09:01:10", 'C'), result("09:01:20", 'M', 1), newGame("09:02:00"),
                      move("09:02:10", 'M'), moveMode("09:02:20", false),
                      moveMode("09:02:30", true), move("09:02:40", 'C'), result("09:02:50", 'C', 2),
                      newGame("09:03:00"), moveMode("09:03:00", false),
                      result("09:03:10", '-', 0))),
         expected({"5.3.2026 09:00:20 M 1 rolled", "5.3.2026 09:01:20 M 1 computed",
                   "5.3.2026 09:02:50 C 2 mixed", "5.3.2026 09:03:10 - 0 rolled"},
                  1)},
        {"begun but never declared: a start or a new game followed by a start",
         joined(lines(start("09:00:00", "5.3.2026"), switchesOn("09:00:00"), move("09:01:00", 'M'),
                      start("10:00:00", "5.3.2026"), result("10:01:00", 'C', 0),
                      newGame("10:02:00"), move("10:02:10", 'M'), start("11:00:00", "5.3.2026"),
                      move("11:00:10", 'M'))),
         expected({"5.3.2026 10:01:00 C 0 rolled"}, 3, 2)},
        {"cut lines; a move whose second part never came, continued by the next start",
         joined(lines(start("09:00:00", "5.3.2026"), switchesOn("09:00:00"),
                      timed("09:01:00", " - Spielende: Spieler gew"), "Programmstart: 09:0",
                      timed("09:01:00", " - Mensch   setzt: ") + start("10:00:00", "5.3.2026"),
                      result("10:00:30", 'M', 0))),
         expected({"5.3.2026 10:00:30 M 0 rolled"}, 2, 1, 3)},
        {"hand-edited lines and another program's",
         joined(lines(start("09:00:00", "5.3.2026"), switchesOn("09:00:00"),
                      "2026-03-05 09:00:01 INFO gestartet", result("25:00:00", 'C', 1),
                      result("09:01:00", 'C', 43), start("09:02:00", "30.2.2026"),
                      timed("09:03:00", " - Mensch setzt: " + emptyRows),
                      move("09:03:00", 'M', emptyRows.substr(0, 40)), utf8Result,
                      result("09:04:00", 'M', 3))),
         expected({"5.3.2026 09:04:00 M 3 computed"}, 1, 0, 7)},
        {"Windows-1252 umlauts: a switch record saved as UTF-8 is not read",
         joined(lines(start("09:00:00", "5.3.2026"),
                      timed("09:00:00", " - Spielz\xC3\xBCge werden berechnet"),
                      result("09:01:00", 'C', 0))),
         expected({"5.3.2026 09:01:00 C 0 rolled"}, 1, 0, 1)},
        {"a very long line",
         joined(lines(start("09:00:00", "5.3.2026"), switchesOn("09:00:00"),
                      std::string(300'000, 'o'), result("09:01:00", 'C', 0))),
         expected({"5.3.2026 09:01:00 C 0 computed"}, 1, 0, 1)},
        {"a log whose beginning is lost", joined(lines(result("09:00:00", 'M', 3))),
         expected({"- 09:00:00 M 3 rolled"}, 0)},
    };
    TempFolder folder;
    // In the move-mode case a game takes its mode at its first move and becomes mixed if the mode
    // changes after that, even when set back: game three goes off and on between its moves; a
    // change before the first move, as in game four, just sets the mode.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(readLog(folder, c.log), c.read);
    }
}

}  // namespace
}  // namespace steinfall

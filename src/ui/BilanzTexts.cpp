/*
 * Turns a Bilanz into the German lines of the record view and of the command-line report.
 * figureLines, curveInWords and learningSentence each read the tally and the file errors, and each
 * makes one part of BilanzTexts. bilanzReport puts the title first and then joins those parts, one
 * to a line. Counts get a point between thousands, fractions one decimal after a comma, and shares
 * are rounded to whole percent.
 */
#include "ui/BilanzTexts.h"

#include <cmath>
#include <string_view>

#include "files/FileNames.h"
#include "files/TimeText.h"
#include "files/WorkingFolder.h"
#include "ui/WindowTexts.h"

namespace steinfall {

namespace {
// A count with its thousands set apart by a point: 45.928.
std::string germanNumber(long count) {
    const std::string digits = std::to_string(count);
    std::string text;
    for (std::size_t at = 0; at < digits.size(); ++at) {
        // A point goes before each digit that has a multiple of three digits after it: in "45928",
        // position 2 has three digits left, giving "45.928".
        if (at > 0 && (digits.size() - at) % 3 == 0) text += '.';
        text += digits[at];
    }
    return text;
}

// One place after a decimal comma: 21,4.
std::string withOneDecimal(double number) {
    // Rounds to tenths first, so 21.44 gives 214 and "21,4", and 9.96 gives 100 and "10,0".
    const long tenths = std::lround(number * 10);
    return germanNumber(tenths / 10) + ',' + std::to_string(tenths % 10);
}

// Rounded to the nearest whole percent: 6 of 20 gives "30 %".
std::string percent(long part, long whole) {
    return std::to_string(
               std::lround(100.0 * static_cast<double>(part) / static_cast<double>(whole))) +
           " %";
}

// "1 Spiel", "3 Spiele".
std::string gameCount(long count) {
    return germanNumber(count) + (count == 1 ? " Spiel" : " Spiele");
}

void addResults(std::vector<std::string>& lines, const ResultCounts& counts) {
    const long total = counts.total();
    // With no games, the three result lines are left out rather than showing shares of nothing.
    if (total == 0) return;
    const auto share = [total](long count) {
        return germanNumber(count) + " (" + percent(count, total) + ")";
    };
    lines.push_back("  Computer gewinnt: " + share(counts.computer));
    lines.push_back("  Spieler gewinnt: " + share(counts.player));
    lines.push_back("  Unentschieden: " + share(counts.draw));
}

std::string fileProblem(FileError error, std::string_view name) {
    // A missing file is told apart from one that exists but cannot be read; the second names the
    // reason.
    if (error.kind == FileError::Missing) {
        return "keine Datei „" + std::string(name) + "“ im Ordner";
    }
    return "„" + std::string(name) + "“ ist nicht lesbar (" + reasonOf(error) + ")";
}

std::string memorySize(const Bilanz& bilanz) {
    if (bilanz.memoryError) return fileProblem(bilanz.memoryError, fileNames::memory);
    const double kilobytes = static_cast<double>(bilanz.memoryBytes) / 1024;
    // Under 10 KB the size keeps one decimal, so 3,584 bytes read "3,5 KB". From 10 KB on it is
    // rounded to whole kilobytes, so 45,000 bytes give "44 KB".
    const std::string size =
        kilobytes < 10 ? withOneDecimal(kilobytes) : germanNumber(std::lround(kilobytes));
    return germanNumber(bilanz.positions) +
           (bilanz.positions == 1 ? " Stellung, " : " Stellungen, ") + size + " KB";
}

std::vector<std::string> figureLines(const Bilanz& bilanz) {
    const GameTally& games = bilanz.games;
    std::vector<std::string> lines;
    // A log problem heads the list; the figures still follow it.
    if (bilanz.logError) {
        lines.push_back("Logbuch: " + fileProblem(bilanz.logError, fileNames::activityLog));
    }
    std::string declared = "Erklärte Spiele: " + germanNumber(games.all().total());
    if (games.firstDate()) declared += ", seit dem " + dateTextOf(*games.firstDate());
    lines.push_back(declared);
    addResults(lines, games.all());
    lines.push_back("Davon gegen den Computer (nur berechnete Züge, kein Eingriff): " +
                    germanNumber(games.againstComputer().total()));
    addResults(lines, games.againstComputer());
    lines.push_back("Seit dem letzten Programmstart: " + gameCount(games.sinceStart().total()));
    // The average is left out when there are no declared games, where it would divide by zero.
    if (games.all().total() > 0) {
        lines.push_back("Züge je Spiel im Schnitt: " +
                        withOneDecimal(static_cast<double>(games.moves()) /
                                       static_cast<double>(games.all().total())));
    }
    lines.push_back("Gedächtnis: " + memorySize(bilanz));
    if (bilanz.undeclared > 0) {
        lines.push_back("Begonnen, aber nicht erklärt: " + gameCount(bilanz.undeclared));
    }
    if (bilanz.unreadableLines > 0) {
        lines.push_back("Unlesbare Zeilen im Logbuch: " + germanNumber(bilanz.unreadableLines));
    }
    return lines;
}

std::string curveInWords(const GameTally& games) {
    const int block = games.gamesPerBlock();
    // With no curve points, the text names the block size still to be reached instead of
    // percentages.
    if (games.curve().empty()) {
        return "Lernkurve: noch keine " + std::to_string(block) + " Spiele gegen den Computer";
    }
    std::string text = "Lernkurve, Siege des Computers je " + std::to_string(block) +
                       " Spiele gegen ihn, von alt nach neu:";
    const char* separator = " ";
    for (const CurveBlock& point : games.curve()) {
        // Each point is the computer's wins as a share of one block: 7 wins in a block of 20 read
        // "35 %".
        text += separator + percent(point.wins, block);
        if (point.firstDate) text += " ab " + dateTextOf(*point.firstDate);
        separator = ", ";
    }
    return text;
}

std::string learningSentence(const GameTally& games) {
    constexpr int block = GameTally::blockGames;
    const long played = games.againstComputer().total();
    // Until one block has been played against the computer, the sentence counts down instead: with
    // a block of 20 and 14 played, it says "Noch 6 Spiele".
    if (played < block) {
        const long missing = block - played;
        return "Noch " + gameCount(missing) +
               " gegen den Computer, dann zeigt sich, ob er gegen Sie dazulernt.";
    }
    const auto wins = [](int count) {
        return std::to_string(count) + " (" + percent(count, block) + ")";
    };
    return "In den ersten " + std::to_string(block) + " Spielen gewann der Computer " +
           wins(games.firstWins()) + ", in den letzten " + std::to_string(block) + " gewann er " +
           wins(games.lastWins()) + ".";
}
}  // namespace

std::string dateTextOf(std::chrono::sys_days date) {
    // Splits the day into year, month and day for dateText, with the time fields zero.
    const std::chrono::year_month_day day(date);
    return dateText({static_cast<int>(day.year()),
                     static_cast<int>(static_cast<unsigned>(day.month())),
                     static_cast<int>(static_cast<unsigned>(day.day())), 0, 0, 0});
}

BilanzTexts bilanzTexts(const Bilanz& bilanz) {
    return {figureLines(bilanz), curveInWords(bilanz.games), learningSentence(bilanz.games)};
}

std::string bilanzReport(const Bilanz& bilanz) {
    const BilanzTexts texts = bilanzTexts(bilanz);
    std::string report = std::string(bilanzTitle) + '\n';
    for (const std::string& line : texts.figures) report += line + '\n';
    return report + texts.curve + '\n' + texts.sentence + '\n';
}

}  // namespace steinfall

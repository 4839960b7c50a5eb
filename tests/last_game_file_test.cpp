/*
 * Checks the last-game file's text: a header built from a date, a time and the three switch
 * values, and a game block that prints each memory entry as six rows of seven cells, then a dashed
 * line and the result with its move count, every line ending in CR LF.
 */
#include <gtest/gtest.h>

#include "files/MemoryLine.h"
#include "memory/LastGameFile.h"

namespace steinfall {
namespace {

// Switch values 1, 0 and 2 read as active, rolled and grey, and the date and time are joined with
// no space between them.
TEST(LastGameFile, HeaderShowsTheSwitchesAsStartUpLeftThem) {
    EXPECT_EQ(lastGameHeader("5.3.2026", "09:07:05", {1, 0, 2}),
              "Letztes Spiel\r\n"
              "------------- 5.3.202609:07:05 - Uhr\r\n"
              "2. Spieler ....: aktiv\r\n"
              "Nächster Zug ..: wird gewürfelt\r\n"
              "Muster erkennen: nicht aktiv\r\n"
              "-------------- \r\n"
              " Unten    Reihe 2   Reihe 3   Reihe 4   Reihe 5   Reihe 6\r\n" +
                  std::string(57, '-') + "\r\n");
}

TEST(LastGameFile, GameBlockShowsEveryPositionByRowsAndNamesTheResult) {
    const std::string position = "CMoooooMoooooo" + std::string(28, 'o');
    const std::vector<std::string> entries = {memoryLine('-', position, 1),
                                              memoryLine('C', position, 1)};
    const std::string row = "ooooooo";
    // Six rows of seven cells joined by " - " give 6 × 7 + 5 × 3 = 57 characters, the width of the
    // dashed lines.
    const std::string line = "CMooooo - Moooooo - " + row + " - " + row + " - " + row + " - " + row;
    ASSERT_EQ(line.size(), 57u);
    EXPECT_EQ(lastGameBlock(entries, 'C', 2, "10:00:00"),
              line + "\r\n" + line + "\r\n" + std::string(57, '-') +
                  "\r\nSpielende: 10:00:00 - Computer gewinnt nach 2 Zügen\r\n");
}

TEST(LastGameFile, EndLineNamesTheDeclaredResult) {
    const std::vector<std::string> entries = {"M-1"};  // a result declared before any move
    EXPECT_EQ(lastGameBlock(entries, 'M', 0, "10:00:00"),
              "-1 -  -  -  -  - \r\n" + std::string(57, '-') +
                  "\r\nSpielende: 10:00:00 - Spieler gewinnt nach 0 Zügen\r\n");
    const std::vector<std::string> draw = {"- 0"};
    EXPECT_NE(lastGameBlock(draw, '-', 0, "10:00:00").find(" - Remis nach 0 Zügen\r\n"),
              std::string::npos);
}

}  // namespace
}  // namespace steinfall

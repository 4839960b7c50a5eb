#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/HelpFiles.h"
#include "files/Windows1252.h"

namespace steinfall {
namespace {

// Splits at CR LF; text after the last line end counts as one more line.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(text.substr(start, end - start));
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

struct NumberedLine {
    std::size_t number;  // counted from 1, as in the file
    std::string text;
};

void expectLines(const std::string& text, const std::vector<NumberedLine>& expected) {
    const std::vector<std::string> lines = linesOf(text);
    for (const auto& [number, line] : expected) {
        ASSERT_LE(number, lines.size());
        EXPECT_EQ(lines[number - 1], line) << "line " << number;
    }
}

std::size_t occurrences(const std::string& text, const std::string& piece) {
    std::size_t count = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos;
         at = text.find(piece, at + 1)) {
        ++count;
    }
    return count;
}

std::vector<std::string> allTexts() {
    return {readMeText("V2.6"), instructionsText("V2.6", "5.3.2026"), newsText()};
}

TEST(ReadMeText, KeepsHeadingsFileNamesAndSwitchNamesByteForByte) {
    expectLines(
        readMeText("V2.6"),
        {
            {1, "Liesmich.txt"},
            {4, ""},
            {5, "Voraussetzungen"},
            {8, ""},
            {9, "Erster Start"},
            {11, ""},
            {12, "\"Liesmich.txt\""},
            {14, "\"Anleitung.txt\""},
            {16, "\"Quarlik.cfg\""},
            {18, "\"Testbilder.txt\""},
            {20, "\"Datensammlung.txt\""},
            {23, "\"LetztesSpiel.log\""},
            {25, "\"Quarlik.log\""},
            {27, ""},
            {28, "Schalter"},
            {30, "Schalter: Computer / Spieler "},
            {32, "Schalter: 2.Spieler aktiv / nicht aktiv "},
            {34, "Schalter: Computer nächten Zug berechnen / würfeln"},
            {36, "Schalter: Spieler gewinnt / Taste: unentschieden / Taste Computer gewinnt "},
            {38, "Schalter: Guter Zug"},
        });
}

TEST(ReadMeText, HeaderCarriesTheVersionButAFixedDate) {
    expectLines(readMeText("V7.3"),
                {{2, "------------ zu \"Quarlik.exe\" - Version V7.3 vom 10. Februar 2026."}});
}

TEST(ReadMeText, IntroductionNamesTheVersionThreeTimes) {
    const std::vector<std::string> lines = linesOf(readMeText("V7.3"));
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(occurrences(lines[2], "V7.3"), 3u);
}

TEST(ReadMeText, EndsWithAnEmptyLineAfterTheNote) {
    const std::string text = readMeText("V2.6");
    const std::vector<std::string> lines = linesOf(text);
    ASSERT_EQ(lines.size(), 41u);
    EXPECT_TRUE(lines[39].starts_with("Anmerkung: "));
    EXPECT_EQ(lines[40], "");
    EXPECT_TRUE(text.ends_with(".\r\n\r\n"));
}

TEST(InstructionsText, KeepsItsFixedLinesByteForByte) {
    expectLines(instructionsText("V2.6", "5.3.2026"),
                {
                    {1, "Anleitung.txt"},
                    {3, ""},
                    {5, ""},
                    {6, "Ziel des Spiles ist es,"},
                    {8, ""},
                    {10, ""},
                    {11, "Wenn Sie mit Computerspielen vertraut sind:"},
                    {13, ""},
                });
}

TEST(InstructionsText, HeaderCarriesTheVersionAndTheStartDate) {
    expectLines(instructionsText("V7.3", "29.12.2031"),
                {{2, "------------- zu \"Quarlik.exe\" - Version V7.3 vom 29.12.2031"}});
}

TEST(InstructionsText, EndsWithTheWishAndItsLineEnd) {
    const std::string text = instructionsText("V2.6", "5.3.2026");
    EXPECT_EQ(linesOf(text).size(), 14u);
    EXPECT_TRUE(text.ends_with("\r\n\r\nViel Spaß beim Spielen\r\n"));
}

TEST(NewsText, KeepsItsFixedLinesWithTheirOwnVersionAndDate) {
    expectLines(newsText(), {
                                {1, "Neuerungen"},
                                {2, "---------- von \"Quarlik.exe\" - Version 2.6 vom 10.2.2026 "},
                                {3,
                                 "In  der neuen Version sind die Logbucheinträge deutlich "
                                 "erweitert worden. "},
                            });
}

TEST(NewsText, StopsRightAfterItsLastSentence) {
    const std::string text = newsText();
    const std::vector<std::string> lines = linesOf(text);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_TRUE(lines[3].starts_with("\"Quarlik.exe\""));
    EXPECT_TRUE(text.ends_with('.'));
}

TEST(HelpTexts, UseNoLineEndOtherThanCrLf) {
    for (const std::string& text : allTexts()) {
        for (const std::string& line : linesOf(text)) {
            EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
        }
    }
}

TEST(HelpTexts, AreWrittenAsWindows1252WithOneByteUmlauts) {
    const std::string germanLetters = "\xC4\xD6\xDC\xE4\xF6\xFC\xDF";  // ÄÖÜäöüß
    for (const std::string& text : allTexts()) {
        for (const char byte : utf8ToWindows1252(text)) {
            if (static_cast<unsigned char>(byte) >= 0x80) {
                EXPECT_NE(germanLetters.find(byte), std::string::npos)
                    << "unexpected byte " << static_cast<int>(static_cast<unsigned char>(byte));
            }
        }
    }
}

}  // namespace
}  // namespace steinfall

/*
 * Tests the settings file: settingsText writes a title, a separator and five number lines, each
 * ending in a space and CR LF; parseSettings takes left, top and three switches from the third to
 * seventh lines; switchState turns a number into a switch state; readSettings reads the file
 * through a WorkingFolder and reports a failure as a message.
 */
#include "files/Settings.h"

#include <gtest/gtest.h>

#include "TempFolder.h"

namespace steinfall {
namespace {

// The five number lines alone, so that tests can put different first lines before them.
const std::string savedLines = "-1440 \r\n 2400.5 \r\n 1 \r\n 0 \r\n 2 \r\n";

TEST(Settings, WritesSevenLinesOfNumberItems) {
    // A positive number gets a leading space, and a negative one has its minus sign in that place.
    EXPECT_EQ(settingsText({-1440, 2400.5, {1, 0, 2}}),
              "Quarlik.cfg\r\n-----------\r\n-1440 \r\n 2400.5 \r\n 1 \r\n 0 \r\n 2 \r\n");
}

TEST(Settings, ReadBackWhatWasWritten) {
    // Only the first seven lines count; the eighth is ignored.
    const std::vector<std::string> lines = {"Quarlik.cfg", "-----------", "-1440 ", " 2400.5 ",
                                            " 1 ",         " 0 ",         " 2 ",    "ignored"};
    const Settings settings = parseSettings(lines);
    EXPECT_EQ(settings.left, -1440);
    EXPECT_EQ(settings.top, 2400.5);
    EXPECT_EQ(settings.switches, (std::array<int, 3>{1, 0, 2}));
}

TEST(Settings, MissingLinesAndOddNumbersTurnSwitchesOff) {
    // The empty fourth line gives top 0; the fifth gives the first switch 1; the two missing lines
    // leave the other switches at 0.
    const std::vector<std::string> short_ = {"x", "y", " 300 ", "", " 1 "};
    const Settings settings = parseSettings(short_);
    EXPECT_EQ(settings.left, 300);
    EXPECT_EQ(settings.top, 0);
    EXPECT_EQ(settings.switches, (std::array<int, 3>{1, 0, 0}));

    const struct {
        double number;
        int state;
    } cases[] = {{0.4, 0}, {0.5, 0}, {0.6, 1}, {1.5, 2}, {2.5, 2},
                 {2.6, 0}, {3, 0},   {-1, 0},  {-0.4, 0}};
    for (const auto& c : cases) EXPECT_EQ(switchState(c.number), c.state) << c.number;
}

TEST(Settings, TitleAndSeparatorMayBeOfAnyLength) {
    TempFolder temp;
    WorkingFolder folder(temp.path());
    // A 5000-character title and a 200,000-character separator, both of which must be read past to
    // reach the numbers.
    const std::string firstTwoLines[] = {
        std::string(5000, 'T') + "\r\n-----------\r\n",
        "Quarlik.cfg\r\n" + std::string(200'000, '-') + "\r\n",
    };
    for (const std::string& lines : firstTwoLines) {
        SCOPED_TRACE(lines.size());
        temp.write("Quarlik.cfg", lines + savedLines);
        const auto settings = readSettings(folder);
        ASSERT_TRUE(settings);
        EXPECT_EQ(settings->left, -1440);
        EXPECT_EQ(settings->switches, (std::array<int, 3>{1, 0, 2}));
    }
    // Long lines are not a fault: no message is left.
    EXPECT_TRUE(folder.takeMessages().empty());
}

// A file saved with CR alone as its line end, its title and separator emptied: each CR ends a
// line, so the numbers are read from the lines they stand in.
TEST(Settings, ACrOnlyFileWithEmptyFirstLinesIsReadLineForLine) {
    TempFolder temp;
    WorkingFolder folder(temp.path());
    // Two empty lines, each ended by a lone CR, then one number per CR-ended line.
    temp.write("Quarlik.cfg", "\r\r 1440 \r 2400 \r 1 \r 0 \r 1 \r");
    const auto settings = readSettings(folder);
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->left, 1440);
    EXPECT_EQ(settings->top, 2400);
    EXPECT_EQ(settings->switches, (std::array<int, 3>{1, 0, 1}));
}

// A file system whose reads fail once the first one is done.
class FailingAfterFirstRead final : public FileSystem {
public:
    FileError read(FileHandle file, char* buffer, std::size_t size, std::size_t& got) override {
        // The first read goes through; every later one reports a disk error.
        if (++reads_ > 1) return FileError::DiskError;
        return FileSystem::read(file, buffer, size, got);
    }

private:
    int reads_ = 0;
};

TEST(Settings, AFailedReadIsToldAndSetsNothing) {
    TempFolder temp;
    FailingAfterFirstRead failing;
    WorkingFolder folder(temp.path(), failing);
    temp.write("Quarlik.cfg", std::string(5000, 'T') + "\r\n-----------\r\n" + savedLines);
    // A failed read gives no settings at all rather than partial ones, and one message naming the
    // file and folder.
    EXPECT_FALSE(readSettings(folder));
    EXPECT_EQ(
        folder.takeMessages().problems,
        std::vector<std::string>{"Die Datei \"Quarlik.cfg\" im Ordner \"" + temp.path().string() +
                                 "\" konnte nicht gelesen werden (Lese- oder Schreibfehler "
                                 "des Datenträgers)."});
}

}  // namespace
}  // namespace steinfall

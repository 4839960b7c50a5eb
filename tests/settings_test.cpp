#include "files/Settings.h"

#include <gtest/gtest.h>

namespace steinfall {
namespace {

TEST(Settings, WritesSevenLinesOfNumberItems) {
    EXPECT_EQ(settingsText({-1440, 2400.5, {1, 0, 2}}),
              "Quarlik.cfg\r\n-----------\r\n-1440 \r\n 2400.5 \r\n 1 \r\n 0 \r\n 2 \r\n");
}

TEST(Settings, ReadBackWhatWasWritten) {
    const std::vector<std::string> lines = {"Quarlik.cfg", "-----------", "-1440 ", " 2400.5 ",
                                            " 1 ",         " 0 ",         " 2 ",    "ignored"};
    const Settings settings = parseSettings(lines);
    EXPECT_EQ(settings.left, -1440);
    EXPECT_EQ(settings.top, 2400.5);
    EXPECT_EQ(settings.switches, (std::array<int, 3>{1, 0, 2}));
}

TEST(Settings, MissingLinesAndOddNumbersTurnSwitchesOff) {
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

}  // namespace
}  // namespace steinfall

#include "files/Numbers.h"

#include <gtest/gtest.h>

#include <vector>

#include "files/MemoryLine.h"
#include "files/Windows1252.h"

namespace steinfall {
namespace {

TEST(Numbers, NumberItemsAndValueTextsCarryTheSignInFront) {
    const struct {
        double number;
        const char* item;
        const char* value;
    } cases[] = {
        {0, " 0 ", " 0"},
        {1, " 1 ", " 1"},
        {12, " 12 ", " 12"},
        {-1, "-1 ", "-1"},
        {-0.0, " 0 ", " 0"},
        {2.5, " 2.5 ", " 2.5"},
        {-1200.75, "-1200.75 ", "-1200.75"},
        {1e6, " 1000000 ", " 1000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(numberItem(c.number), c.item);
        EXPECT_EQ(valueText(c.number), c.value);
    }
}

TEST(Numbers, LeadingNumberReadsWhatStartsTheText) {
    const struct {
        const char* text;
        double number;
    } cases[] = {
        {" 3", 3},   {"-2", -2},  {"   17 ", 17}, {" 4.25xyz", 4.25}, {"", 0},
        {"abc", 0},  {" - 3", 0}, {"+5", 5},      {"7-3", 7},         {" 1.5.2", 1.5},
        {".5", 0.5}, {"-", 0},    {"  ", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(leadingNumber(c.text), c.number);
    }
}

// The game writes a value only where it would write back the same text: anything else on a
// line, such as a comment or a number in another form, is the player's and stays.
TEST(MemoryLine, ItsValueTextIsExactOnlyWhenWritingTheValueReadGivesItBack) {
    const struct {
        std::string value;
        bool exact;
    } cases[] = {
        {" 3", true},
        {"-2", true},
        {" 0", true},
        {" 2.5", true},
        {"-1200.75", true},
        {" 9007199254740992", true},
        {"", false},
        {"\t5", false},
        {" 1,5", false},
        {" 7e3", false},
        {" 0x10", false},
        {" 5 Kommentar", false},
        {"-2 rest", false},
        {"  3", false},
        {" 007", false},
        {"+2", false},
        {"-0", false},
        {" 2.50", false},
        {" 3" + std::string(70'000, '9'), false},
        {" 9007199254740993", false},
        {" 3.14159265358979323846", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.substr(0, 30));
        const std::string text = "-" + std::string(42, 'o') + c.value;
        EXPECT_EQ(MemoryLine{text}.valueTextIsExact(), c.exact);
    }
}

// A line end lost between memory lines glues them together; the lines the game wrote are found
// in the glued line again, and anything else in it is one line as it stands.
TEST(MemoryLine, LinesGluedTogetherAreTheLinesTheyWere) {
    const std::string c = memoryLine('-', std::string(42, 'C'), 3);
    const std::string m = memoryLine('C', std::string(42, 'M'), -1);
    const std::string o = memoryLine('M', std::string(42, 'o'), 2.5);
    const struct {
        std::string line;
        std::vector<std::string> lines;
    } cases[] = {
        {c + m, {c, m}},
        {c + m + o, {c, m, o}},
        {c, {c}},
        {c + m + " x", {c + m + " x"}},
        {c + m.substr(0, 43), {c + m.substr(0, 43)}},
        {"-" + std::string(42, 'C') + " 03" + m, {"-" + std::string(42, 'C') + " 03" + m}},
        {"-" + std::string(42, 'C') + m, {"-" + std::string(42, 'C') + m}},
        {"-" + std::string(42, 'a') + " 3" + m, {"-" + std::string(42, 'a') + " 3" + m}},
        {"", {""}},
    };
    for (const auto& x : cases) {
        SCOPED_TRACE(x.line);
        std::vector<std::string> found;
        forEachMemoryLineIn(x.line, true,
                            [&found](MemoryLine data) { found.emplace_back(data.text); });
        EXPECT_EQ(found, x.lines);
    }
    int pieces = 0;
    forEachMemoryLineIn(c + m, false, [&pieces](MemoryLine) { ++pieces; });
    EXPECT_EQ(pieces, 1) << "the first piece of a long line is not split";
}

TEST(Windows1252, RoundTripsGermanTextAndTypographicQuotes) {
    const std::string text = "Zügen Spaß „x“ €";
    const std::string bytes = "Z\xFCgen Spa\xDF \x84x\x93 \x80";
    EXPECT_EQ(utf8ToWindows1252(text), bytes);
    EXPECT_EQ(windows1252ToUtf8(bytes), text);
    EXPECT_EQ(utf8ToWindows1252("\xE4\xB8\xAD"), "?");  // a character Windows-1252 lacks
}

// Log records may carry text read from a file, which is Windows-1252 already.
TEST(Windows1252, KeepsBytesThatAreNotUtf8) {
    for (const std::string bytes :
         {"Z\xFCgen", "\xC3", "\xE2\x80", "\xC0\xAF", "\xF5\x80\x80\x80", "\xED\xA0\x80x\x80"}) {
        SCOPED_TRACE(bytes);
        EXPECT_EQ(utf8ToWindows1252(bytes).size(), bytes.size());
    }
    EXPECT_EQ(utf8ToWindows1252("Z\xFCgen"), "Z\xFCgen");
}

// A memory saved by an editor in UTF-16 must not be taken for one of single bytes, nor a file
// whose start reads as zeros, as a power loss may leave it, for one in UTF-16.
TEST(Windows1252, TellsAFirstLineInUtf16) {
    const struct {
        std::string firstLine;
        bool utf16;
    } cases[] = {
        {"\xFF\xFE", true},
        {"\xFE\xFF", true},
        {std::string("D\0a\0t\0", 6), true},
        {std::string("\0D\0a\0t", 6), true},
        {std::string("D\0", 2), true},
        {"Datensammlung.txt", false},
        {std::string(20, '\0'), false},
        {std::string("D\0a\0tx", 6), false},
        {"\xFF", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.firstLine));
        EXPECT_EQ(looksLikeUtf16(c.firstLine), c.utf16);
    }
}

}  // namespace
}  // namespace steinfall

#include "files/Numbers.h"

#include <gtest/gtest.h>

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

TEST(Windows1252, RoundTripsGermanTextAndTypographicQuotes) {
    const std::string text = "Zügen Spaß „x“ €";  // compiled as Windows-1252
    EXPECT_EQ(text, "Z\xFCgen Spa\xDF \x84x\x93 \x80");
    EXPECT_EQ(windows1252ToUtf8(text),
              "Z\xC3\xBCgen Spa\xC3\x9F \xE2\x80\x9Ex\xE2\x80\x9C \xE2\x82\xAC");
    EXPECT_EQ(utf8ToWindows1252(windows1252ToUtf8(text)), text);
    EXPECT_EQ(utf8ToWindows1252("\xE4\xB8\xAD"), "?");  // a character Windows-1252 lacks
}

}  // namespace
}  // namespace steinfall

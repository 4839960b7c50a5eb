// The session tests compare the help files of a first start byte for byte with tests/expected,
// written for version V2.6 on 5.3.2026. What that comparison cannot see is where another version
// and date go: exactly where the first start's stood, and nowhere else.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ExpectedFiles.h"
#include "files/HelpFiles.h"
#include "files/Windows1252.h"

namespace steinfall {
namespace {

std::string replacedEverywhere(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
        text.replace(at, from.size(), to);
    }
    return text;
}

TEST(HelpTexts, TakeTheVersionAndDateWhereTheFirstStartsFilesHoldTheirs) {
    struct Case {
        std::string file;
        std::string text;  // for version V7.3 on 29.12.2031
        std::vector<std::pair<std::string, std::string>> changes;
    };
    const Case cases[] = {
        // The read-me names the version four times but keeps its own date.
        {"Liesmich.txt", readMeText("V7.3"), {{"V2.6", "V7.3"}}},
        {"Anleitung.txt",
         instructionsText("V7.3", "29.12.2031"),
         {{"V2.6", "V7.3"}, {"5.3.2026", "29.12.2031"}}},
    };
    for (const Case& helpFile : cases) {
        SCOPED_TRACE(helpFile.file);
        std::optional<std::string> expected = expectedFile("first_start", helpFile.file);
        ASSERT_TRUE(expected);
        for (const auto& [from, to] : helpFile.changes)
            *expected = replacedEverywhere(*expected, from, to);
        EXPECT_EQ(utf8ToWindows1252(helpFile.text), *expected);
    }
}

}  // namespace
}  // namespace steinfall

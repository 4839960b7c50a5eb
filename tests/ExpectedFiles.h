#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "TempFolder.h"
#include "files/Windows1252.h"

namespace steinfall {

// Compares a file the game wrote, byte for byte, with the one kept in tests/expected/<set>/.
// With STEINFALL_UPDATE_EXPECTED=1 in the environment it writes the game's file there instead:
// read the changes with `git diff` before committing them.
inline void expectSameFile(const TempFolder& folder, const std::string& set,
                           const std::string& name) {
    const std::filesystem::path expectedPath = std::filesystem::path(EXPECTED_FILES) / set / name;
    const std::string actual = folder.read(name);
    if (std::getenv("STEINFALL_UPDATE_EXPECTED") != nullptr) {
        std::filesystem::create_directories(expectedPath.parent_path());
        std::ofstream(expectedPath, std::ios::binary) << actual;
        return;
    }
    std::ifstream file(expectedPath, std::ios::binary);
    ASSERT_TRUE(file) << "missing " << expectedPath;
    const std::string expected{std::istreambuf_iterator<char>(file),
                               std::istreambuf_iterator<char>()};
    if (actual == expected) return;
    // Point at the first line that differs, shown as UTF-8.
    std::istringstream actualLines(actual), expectedLines(expected);
    std::string actualLine, expectedLine;
    for (int number = 1;; ++number) {
        const bool moreActual = static_cast<bool>(std::getline(actualLines, actualLine));
        const bool moreExpected = static_cast<bool>(std::getline(expectedLines, expectedLine));
        if (actualLine != expectedLine || moreActual != moreExpected) {
            ADD_FAILURE() << name << " differs from " << expectedPath << " in line " << number
                          << "\n  expected: " << windows1252ToUtf8(expectedLine)
                          << "\n  actual:   " << windows1252ToUtf8(actualLine);
            return;
        }
        if (!moreActual) break;
    }
    ADD_FAILURE() << name << " differs from " << expectedPath << " in its line ends";
}

}  // namespace steinfall

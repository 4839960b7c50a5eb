#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#include "TempFolder.h"
#include "files/Windows1252.h"

namespace steinfall {

inline std::filesystem::path expectedPath(const std::string& set, const std::string& name) {
    return std::filesystem::path(EXPECTED_FILES) / set / name;
}

// The bytes of a file kept in tests/expected/<set>/; nothing when it is missing.
inline std::optional<std::string> expectedFile(const std::string& set, const std::string& name) {
    std::ifstream file(expectedPath(set, name), std::ios::binary);
    if (!file) return std::nullopt;
    return std::string{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Compares a file the game wrote, byte for byte, with the one kept in tests/expected/<set>/.
// With STEINFALL_UPDATE_EXPECTED=1 in the environment it writes the game's file there instead:
// read the changes with `git diff` before committing them.
inline void expectSameFile(const TempFolder& folder, const std::string& set,
                           const std::string& name) {
    const std::filesystem::path path = expectedPath(set, name);
    const std::string actual = folder.read(name);
    if (std::getenv("STEINFALL_UPDATE_EXPECTED") != nullptr) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << actual;
        return;
    }
    const std::optional<std::string> kept = expectedFile(set, name);
    ASSERT_TRUE(kept) << "missing " << path;
    const std::string& expected = *kept;
    if (actual == expected) return;
    // Point at the first line that differs, shown as UTF-8.
    std::istringstream actualLines(actual), expectedLines(expected);
    std::string actualLine, expectedLine;
    for (int number = 1;; ++number) {
        const bool moreActual = static_cast<bool>(std::getline(actualLines, actualLine));
        const bool moreExpected = static_cast<bool>(std::getline(expectedLines, expectedLine));
        if (actualLine != expectedLine || moreActual != moreExpected) {
            ADD_FAILURE() << name << " differs from " << path << " in line " << number
                          << "\n  expected: " << windows1252ToUtf8(expectedLine)
                          << "\n  actual:   " << windows1252ToUtf8(actualLine);
            return;
        }
        if (!moreActual) break;
    }
    ADD_FAILURE() << name << " differs from " << path << " in its line ends";
}

}  // namespace steinfall

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace steinfall {

// A line as a test expects to read it: its bytes, and whether a line end closed it.
struct ExpectedLine {
    std::string text;
    bool ended;
    bool operator==(const ExpectedLine&) const = default;
};

// The plainest reading of a file's lines: each ends at LF, at a run of CRs with an LF after it,
// or at a CR no LF follows.
inline std::vector<ExpectedLine> splitLines(std::string_view bytes) {
    std::vector<ExpectedLine> lines;
    std::string current;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n') {
            current += bytes[i];
            continue;
        }
        if (bytes[i] == '\r') {
            std::size_t runEnd = i;
            while (runEnd < bytes.size() && bytes[runEnd] == '\r') ++runEnd;
            if (runEnd < bytes.size() && bytes[runEnd] == '\n') i = runEnd;
        }
        lines.push_back({current, true});
        current.clear();
    }
    if (!current.empty()) lines.push_back({current, false});
    return lines;
}

}  // namespace steinfall

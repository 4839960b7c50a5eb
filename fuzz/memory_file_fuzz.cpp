// The memory file as a whole on arbitrary bytes: start-up's scan, a computed move's scoring, a
// merge and a reward. No line is ever lost: each rewrite gives back every line it read, byte for
// byte or as the same entry with a new value (memory lines glued together on one line each on a
// line of its own), and a file start-up cannot use is kept aside whole.

#include <cstdint>
#include <cstdio>

#include "FuzzFolder.h"
#include "MemoryHeader.h"
#include "SplitLines.h"
#include "board/Board.h"
#include "doubles/FixedClock.h"
#include "memory/MemoryEdits.h"
#include "memory/MemoryFile.h"
#include "player/MoveScoring.h"

using namespace steinfall;

namespace {
// The lines of a memory file as a rewrite reads them: the header lines, then the memory lines,
// those glued together on one line each on its own. Together they are every byte of every line.
std::vector<std::string> linesRead(const std::string& text) {
    std::vector<std::string> lines;
    for (const ExpectedLine& line : splitLines(text)) {
        if (lines.size() < 3) {
            lines.push_back(line.text);
            continue;
        }
        std::string joined;
        forEachMemoryLineIn(line.text, true, [&](MemoryLine data) {
            lines.emplace_back(data.text);
            joined += data.text;
        });
        FUZZ_CHECK(joined == line.text);
    }
    return lines;
}

// Every line of `before` comes out again in `after`, in order; a data line may carry a new
// value, and whatever follows is added.
void checkRewrite(const std::string& before, const std::string& after) {
    const auto oldLines = linesRead(before);
    const auto newLines = splitLines(after);
    FUZZ_CHECK(newLines.size() >= oldLines.size());
    for (std::size_t i = 0; i < newLines.size(); ++i) {
        FUZZ_CHECK(newLines[i].ended);
        if (i >= oldLines.size()) continue;
        const std::string& was = oldLines[i];
        const std::string& is = newLines[i].text;
        FUZZ_CHECK(is == was ||
                   (i >= 3 && was.size() >= 43 && is.substr(0, 43) == was.substr(0, 43)));
    }
}

// The memory after start-up: as it was, or a fresh header with the old file kept aside whole.
void checkSetUp(const std::string& input) {
    const std::string now = fuzzFolder().read("Datensammlung.txt");
    if (now == input) return;
    FUZZ_CHECK(now == memoryHeader);
    const std::string kept = "Datensammlung-2026-03-05-0907.bak";
    if (std::filesystem::exists(fuzzFolder().path() / kept)) {
        FUZZ_CHECK(fuzzFolder().read(kept) == input);
    } else {
        FUZZ_CHECK(splitLines(input).size() < 4);
    }
}

// The first few data lines' positions, so that the merge and the reward find some of them.
std::vector<std::string> positionsIn(const std::string& text) {
    std::vector<std::string> positions;
    const auto lines = linesRead(text);
    for (std::size_t i = 3; i < lines.size() && positions.size() < 6; ++i) {
        if (lines[i].size() >= 43) positions.push_back(lines[i].substr(1, 42));
    }
    positions.push_back(std::string(cellCount, 'o'));
    return positions;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzFolder& folder = fuzzFolder();
    folder.empty();
    const std::string input(reinterpret_cast<const char*>(data), size);
    folder.write("Datensammlung.txt", input);

    FixedClock clock;
    WorkingFolder working(folder.path());
    MemoryFile memory(working, clock, [] { return memoryHeader; });
    memory.setUp();
    checkSetUp(input);

    MoveScoring scoring(emptyBoard(), Side::Computer);
    memory.forEachDataLine([&scoring](MemoryLine line) { scoring.addMemoryLine(line); });
    (void)scoring.finish(0);

    std::string before = folder.read("Datensammlung.txt");
    std::vector<std::string> entries;
    for (const std::string& position : positionsIn(before)) {
        entries.push_back(memoryLine('-', position, -1));
    }
    GameMerge merge(entries, -1);
    FUZZ_CHECK(memory.rewrite(merge));
    std::string after = folder.read("Datensammlung.txt");
    checkRewrite(before, after);

    GoodMoveReward reward(positionsIn(after).front());
    FUZZ_CHECK(memory.rewrite(reward));
    checkRewrite(after, folder.read("Datensammlung.txt"));
    return 0;
}

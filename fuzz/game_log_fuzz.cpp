// The activity log read back on arbitrary bytes, in blocks of every small size: the games and
// counts are those of the file's lines read at once, the figures add up, and the view's texts and
// the learning curve's drawing are made from them, every point inside the drawing.

#include <cstdint>
#include <cstdio>

#include "FuzzFolder.h"
#include "SplitLines.h"
#include "files/GameTally.h"
#include "ui/BilanzTexts.h"
#include "ui/LearningCurve.h"

using namespace steinfall;

namespace {
// What one pass over the log yields: the tally fed line by line, and GameLog's counts of
// undeclared and unreadable lines, taken after the last line.
struct Figures {
    GameTally tally;
    long undeclared;
    long unreadable;
};

// forEachLine is handed a callback to call once per line; both passes share this body, so any
// difference between them comes only from the lines they give.
template <typename Lines>
Figures figuresOf(Lines&& forEachLine) {
    Figures figures{};
    GameLog log(figures.tally);
    forEachLine([&](std::string_view line) { log.read(line); });
    figures.undeclared = log.undeclared();
    figures.unreadable = log.unreadable();
    return figures;
}

bool same(const ResultCounts& a, const ResultCounts& b) {
    return a.computer == b.computer && a.player == b.player && a.draw == b.draw;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    // The first byte picks a block size from 1 to 17: byte 40 gives 40 % 17 + 1 = 7.
    const LineReader::Limits limits{.block = std::size_t{data[0]} % 17 + 1};
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    fuzzFolder().write("Quarlik.log", bytes);

    LineReader reader(FileSystem::system(), fuzzFolder().path() / "Quarlik.log", limits);
    const Figures read = figuresOf([&](auto&& read) {
        std::string_view line;
        while (reader.next(line)) read(line);
    });
    FUZZ_CHECK(!reader.error());
    const std::vector<ExpectedLine> lines = splitLines(bytes);
    const Figures expected = figuresOf([&](auto&& read) {
        for (const ExpectedLine& line : lines) {
            // Lines are cut to the default piece length, because the reader pass calls only next,
            // which gives at most the first piece of each line.
            read(std::string_view(line.text).substr(0, LineReader::Limits().piece));
        }
    });

    const GameTally& tally = read.tally;
    FUZZ_CHECK(same(tally.all(), expected.tally.all()));
    FUZZ_CHECK(same(tally.againstComputer(), expected.tally.againstComputer()));
    FUZZ_CHECK(read.undeclared == expected.undeclared && read.unreadable == expected.unreadable);
    // No more lines can be unreadable than splitLines finds in the file.
    FUZZ_CHECK(read.unreadable <= static_cast<long>(lines.size()));
    FUZZ_CHECK(tally.sinceStart().total() <= tally.all().total());
    FUZZ_CHECK(tally.againstComputer().total() <= tally.all().total());
    // The curve holds only whole blocks: its points times gamesPerBlock must stay within the games
    // against the computer.
    FUZZ_CHECK(static_cast<long>(tally.curve().size()) * tally.gamesPerBlock() <=
               tally.againstComputer().total());
    FUZZ_CHECK(tally.curve().size() <= GameTally::mostBlocks);
    FUZZ_CHECK(tally.firstWins() <= GameTally::blockGames &&
               tally.lastWins() <= GameTally::blockGames);

    Bilanz bilanz;
    bilanz.games = tally;
    bilanz.undeclared = read.undeclared;
    bilanz.unreadableLines = read.unreadable;
    FUZZ_CHECK(!bilanzReport(bilanz).empty());
    const Drawing drawing = learningCurveDrawing(tally);
    // Each dot must lie within the drawing's width and height, edges included.
    for (const Drawing::Dot& dot : drawing.dots) {
        FUZZ_CHECK(dot.x >= 0 && dot.x <= drawing.width && dot.y >= 0 && dot.y <= drawing.height);
    }
    return 0;
}

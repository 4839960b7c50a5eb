// The line reader on arbitrary bytes, with blocks and pieces of every small size: the lines it
// gives, put together from their pieces, are the file's lines, none longer than a piece at once.

#include <cstdint>
#include <cstdio>

#include "FuzzFolder.h"
#include "SplitLines.h"
#include "files/LineReader.h"

using namespace steinfall;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const LineReader::Limits limits{.block = std::size_t{data[0]} % 17 + 1,
                                    .piece = std::size_t{data[1]} % 17 + 1};
    const std::string bytes(reinterpret_cast<const char*>(data) + 2, size - 2);
    fuzzFolder().write("f.txt", bytes);

    LineReader reader(FileSystem::system(), fuzzFolder().path() / "f.txt", limits);
    std::vector<ExpectedLine> lines;
    std::string_view piece;
    while (reader.next(piece)) {
        FUZZ_CHECK(piece.size() <= limits.piece);
        std::string text(piece);
        while (reader.nextPiece(piece)) {
            FUZZ_CHECK(piece.size() <= limits.piece);
            text += piece;
        }
        lines.push_back({text, reader.lineEnded()});
    }
    FUZZ_CHECK(!reader.error());
    FUZZ_CHECK(lines == splitLines(bytes));
    return 0;
}

#include <gtest/gtest.h>

#include "SpecialFiles.h"
#include "SplitLines.h"
#include "TempFolder.h"
#include "files/LineReader.h"

namespace steinfall {
namespace {

// Every line, put together from its pieces.
std::vector<ExpectedLine> readAll(LineReader& reader) {
    std::vector<ExpectedLine> lines;
    std::string_view piece;
    while (reader.next(piece)) {
        std::string text(piece);
        while (reader.nextPiece(piece)) text += piece;
        lines.push_back({text, reader.lineEnded()});
    }
    return lines;
}

class LineReaderTest : public testing::Test {
protected:
    TempFolder temp;
    std::filesystem::path file = temp.path() / "f.txt";

    std::vector<ExpectedLine> linesOf(const std::string& bytes, LineReader::Limits limits) {
        temp.write("f.txt", bytes);
        LineReader reader(FileSystem::system(), file, limits);
        auto lines = readAll(reader);
        EXPECT_FALSE(reader.error());
        return lines;
    }
};

// Small blocks and pieces put line ends, and the two bytes of CR LF, on every boundary.
TEST_F(LineReaderTest, EndsLinesAtCrLfLfOrCrOnEveryBoundary) {
    const std::string inputs[] = {
        "",
        "a",
        "ab\r\ncd\r\n",
        "a\nb\rc\r\nd",
        "a\r\rb\n\n",
        "\r\n\r\n",
        "\r",
        "a\r\r\nb\r\r\r\r\n\nc\r\r\r",
        "\r\r\r\r\r\r\n\r\r",
        std::string("N\0L\x80\xFF\r\n", 7),
        "a line longer than a piece\r\nand another one, just as long\rx",
    };
    for (const std::string& input : inputs) {
        for (const std::size_t block : {1, 2, 3, 5, 64}) {
            for (const std::size_t piece : {1, 2, 4, 1000}) {
                SCOPED_TRACE(testing::Message()
                             << input << " block " << block << " piece " << piece);
                EXPECT_EQ(linesOf(input, {.block = block, .piece = piece}), splitLines(input));
            }
        }
    }
}

// CR CR LF is what a second conversion to CR LF makes of CR LF: one line end. A CR without LF
// ends a line of its own, as in a file from a system that ends lines with CR alone, where CR CR
// holds an empty line.
TEST_F(LineReaderTest, CrsBeforeAnLfAreOneLineEndAndALoneCrIsALineEnd) {
    for (const std::size_t block : {1, 2, 3, 64}) {
        SCOPED_TRACE(block);
        EXPECT_EQ(linesOf("eins\r\r\nzwei\r\r\rdrei\n\nvier\r\r", {.block = block}),
                  (std::vector<ExpectedLine>{{"eins", true},
                                             {"zwei", true},
                                             {"", true},
                                             {"", true},
                                             {"drei", true},
                                             {"", true},
                                             {"vier", true},
                                             {"", true}}));
    }
}

TEST_F(LineReaderTest, GivesALongLineInPiecesOfAtMostThePieceSize) {
    temp.write("f.txt", std::string(10, 'x') + "\r\nkur");
    LineReader reader(FileSystem::system(), file, {.block = 3, .piece = 4});
    std::string_view piece;
    ASSERT_TRUE(reader.next(piece));
    EXPECT_EQ(piece, "xxxx");
    EXPECT_FALSE(reader.lineComplete());
    ASSERT_TRUE(reader.next(piece)) << "next() passes over the rest of the long line";
    EXPECT_EQ(piece, "kur");
    EXPECT_TRUE(reader.lineComplete());
    EXPECT_FALSE(reader.lineEnded());
    EXPECT_FALSE(reader.next(piece));
}

TEST_F(LineReaderTest, SeesTheFileAsEndingAtItsByteLimit) {
    EXPECT_EQ(linesOf("eins\r\nzwei\r\ndrei", {.bytes = 8}),
              (std::vector<ExpectedLine>{{"eins", true}, {"zw", false}}));
}

TEST_F(LineReaderTest, NeverWaitsOnAPipeOrReadsAFolder) {
    std::string_view line;
    if (makePipe(file)) {
        LineReader pipe(FileSystem::system(), file);
        EXPECT_FALSE(pipe.next(line));
        EXPECT_EQ(pipe.error().kind, FileError::NotAPlainFile);
    }

    LineReader folder(FileSystem::system(), temp.path());
    EXPECT_FALSE(folder.next(line));
    EXPECT_EQ(folder.error().kind, FileError::Folder);

    LineReader missing(FileSystem::system(), temp.path() / "fehlt");
    EXPECT_TRUE(missing.missing());
}

}  // namespace
}  // namespace steinfall

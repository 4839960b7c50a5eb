#include "memory/RewriteCheck.h"

#include <algorithm>
#include <string>

#include "board/Board.h"
#include "files/MemoryLine.h"
#include "memory/MemoryFile.h"

namespace steinfall {

namespace {
constexpr std::size_t positionEnd = 1 + MemoryLine::positionLength;

// One line's first piece, whether the line was ended by a line end, and whether it came in one
// piece. The start stays valid until the reader reads again.
struct WholeLine {
    std::string_view start;
    bool ended = false;
    bool inOnePiece = true;
};

// A power loss may leave the end of a file that was never written reading as zeros: the last
// line loses them, and is no line at all when nothing else of it was written.
std::optional<WholeLine> withoutUnwrittenTail(WholeLine line) {
    if (line.ended) return line;
    line.start = line.start.substr(0, line.start.find_last_not_of('\0') + 1);
    if (line.start.empty()) return std::nullopt;
    return line;
}

bool allZeros(std::string_view piece) {
    return piece.find_first_not_of('\0') == std::string_view::npos;
}

// Most lines come in one piece; the start of a longer one is kept in `kept` while the rest of it
// is read past.
std::optional<WholeLine> nextLine(LineReader& reader, std::string& kept) {
    std::string_view piece;
    if (!reader.next(piece)) return std::nullopt;
    if (reader.lineComplete()) return withoutUnwrittenTail({piece, reader.lineEnded()});
    kept = piece;
    bool restZeros = true;
    while (reader.nextPiece(piece)) restZeros = restZeros && allZeros(piece);
    const WholeLine line{kept, reader.lineEnded(), false};
    return restZeros ? withoutUnwrittenTail(line) : line;
}

// The lines of a memory file as a rewrite reads and writes them: the header lines, then every
// memory line, each of those glued together on one line of the file on its own.
class RewrittenLines {
public:
    explicit RewrittenLines(LineReader& reader) : reader_(reader) {}

    std::optional<WholeLine> next() {
        if (!gluedRest_.empty()) return nextGlued();
        auto line = nextLine(reader_, kept_);
        if (!line || ++number_ <= memoryHeaderLines || !line->inOnePiece ||
            !isGluedLines(line->start)) {
            return line;
        }
        gluedRest_ = line->start;
        gluedEnded_ = line->ended;
        return nextGlued();
    }

private:
    // The line end lost between two glued lines is the one a rewrite writes there.
    WholeLine nextGlued() {
        const std::size_t length = ownLineLength(gluedRest_);
        const std::string_view glued = gluedRest_.substr(0, length);
        gluedRest_.remove_prefix(length);
        return {glued, gluedRest_.empty() ? gluedEnded_ : true};
    }

    LineReader& reader_;
    std::string kept_;
    int number_ = 0;
    std::string_view gluedRest_;
    bool gluedEnded_ = false;
};

// A data line keeps its first character and position through a rewrite; a line too short to
// hold a position is copied unchanged.
bool sameEntry(std::string_view newer, std::string_view older) {
    if (older.size() < positionEnd) return newer == older;
    return newer.size() >= positionEnd &&
           newer.substr(0, positionEnd) == older.substr(0, positionEnd);
}

// Whether a line cut off by the end of its file may be the start of older's rewritten line.
bool mayBeCutFrom(std::string_view cut, std::string_view older, bool header) {
    return older.starts_with(cut) || (!header && sameEntry(cut, older));
}

bool holdsPosition(std::string_view line) {
    std::size_t run = 0;
    for (const char c : line) {
        run = (c == 'C' || c == 'M' || c == 'o') ? run + 1 : 0;
        if (run == MemoryLine::positionLength) return true;
    }
    return false;
}
}  // namespace

std::optional<RewriteComparison> compareRewrite(LineReader& newer, LineReader& older) {
    int changed = 0;
    int added = 0;
    bool differs = false;
    RewrittenLines olderLines(older);
    RewrittenLines newerLines(newer);
    const auto outcome = [&](RewriteRelation relation) -> std::optional<RewriteComparison> {
        return RewriteComparison{relation, differs};
    };
    for (int number = 1;; ++number) {
        const auto oldLine = olderLines.next();
        const auto newLine = newerLines.next();
        if (older.error() && !older.missing()) return std::nullopt;
        if (newer.error()) return std::nullopt;
        if (!newLine) {
            return outcome(oldLine ? RewriteRelation::Unfinished : RewriteRelation::Finished);
        }
        const bool header = number <= memoryHeaderLines;
        if (oldLine) {
            const std::string_view text = newLine->start;
            const std::string_view oldText = oldLine->start;
            const bool agrees = newLine->ended
                                    ? (header ? text == oldText : sameEntry(text, oldText))
                                    : mayBeCutFrom(text, oldText, header);
            if (!agrees) return outcome(RewriteRelation::Unrelated);
            if (text != oldText) ++changed;
            if (newLine->ended ? text != oldText : !oldText.starts_with(text)) differs = true;
        } else {
            ++added;
            differs = true;
        }
        if (changed > cellCount || added > cellCount) return outcome(RewriteRelation::Unrelated);
        // A rewrite ends every line it writes.
        if (!newLine->ended) return outcome(RewriteRelation::Unfinished);
    }
}

std::optional<bool> mayHoldMemoryLines(LineReader& file) {
    std::string_view line;
    for (int number = 1; file.next(line); ++number) {
        if (number > memoryHeaderLines || holdsPosition(line) || !file.lineComplete()) return true;
    }
    if (file.error()) return std::nullopt;
    return false;
}

}  // namespace steinfall

#pragma once

#include <optional>

#include "files/LineReader.h"

namespace steinfall {

// How a file relates to the memory it was found beside.
enum class RewriteRelation {
    // It is the other file rewritten once by the game, complete.
    Finished,
    // It agrees with such a rewrite as far as it goes, but stops early or its last line lacks its
    // line end, perhaps followed by zeros where nothing was written: a rewrite that was cut off.
    Unfinished,
    // Anything else, such as a copy the player made.
    Unrelated,
};

struct RewriteComparison {
    RewriteRelation relation;
    // Whether newer holds a line, or the start of one, that older lacks.
    bool newerDiffers;
};

// Whether `newer` is `older` after one rewrite: the same three header lines, then one line for
// each of older's memory lines with the same first character and position (or the same text, for
// a line too short to hold a position), then the added lines; at most a game's worth of lines
// changed and added. Memory lines glued together on one line count one by one, as a rewrite
// writes them. Nullopt when either file cannot be read.
std::optional<RewriteComparison> compareRewrite(LineReader& newer, LineReader& older);

// Whether a file may hold a memory line worth keeping: more than three lines, a line with the
// 42 cells of a position in it, or a line too long to look at whole. A file that holds nothing
// of this is at most a header. Nullopt when it cannot be read.
std::optional<bool> mayHoldMemoryLines(LineReader& file);

}  // namespace steinfall

#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "memory/MemoryFile.h"

namespace steinfall {

// Learning from a finished game: every data line holding one of the game's positions moves by the
// result value; the positions not found are added in move order. The game's entries are already
// memory lines; each one that finds its data line is emptied. A data line the game could not have
// written, whose value text is not the one the game would write for the value read from it
// (" 1,5", " 5 Kommentar", a number too large for a double), is found but kept as it is: a sum
// written in its place would replace what it says.
class GameMerge final : public MemoryEdit {
public:
    GameMerge(std::span<std::string> entries, std::int16_t resultValue);

    std::optional<std::string> replacementFor(MemoryLine line) override;
    std::vector<std::string> linesToAppend() override;

private:
    std::span<std::string> entries_;
    std::int16_t resultValue_;
    // Position of every entry not yet found, to the entry's index.
    std::unordered_map<std::string_view, std::size_t> unmatched_;
};

// The good-move reward: every data line holding the position gets 4, a second one 6, and so on;
// a position the memory lacks is added with 2. A line the game could not have written holds the
// position and counts, but keeps its text, as in the merge.
class GoodMoveReward final : public MemoryEdit {
public:
    explicit GoodMoveReward(std::string position) : position_(std::move(position)) {}

    std::optional<std::string> replacementFor(MemoryLine line) override;
    std::vector<std::string> linesToAppend() override;

private:
    std::string position_;
    int reward_ = 2;
    bool matched_ = false;
};

}  // namespace steinfall

/*
 * Defines two MemoryEdits for a rewrite of the memory. The rewrite offers each data line to
 * replacementFor, which returns new text or nothing to keep the line. It then writes whatever
 * linesToAppend returns at the end. GameMerge matches data lines against the game's entries, and
 * GoodMoveReward against a single position.
 */
#include "memory/MemoryEdits.h"

namespace steinfall {

GameMerge::GameMerge(std::span<std::string> entries, std::int16_t resultValue)
    : entries_(entries), resultValue_(resultValue) {
    for (std::size_t index = 0; index < entries_.size(); ++index) {
        if (const auto position = MemoryLine{entries_[index]}.position()) {
            // emplace keeps the first index of a repeated position. The later entry is never
            // matched, so it is appended.
            unmatched_.emplace(*position, index);
        }
    }
}

std::optional<std::string> GameMerge::replacementFor(MemoryLine line) {
    const auto position = line.position();
    if (!position) return std::nullopt;
    const auto found = unmatched_.find(*position);
    if (found == unmatched_.end()) return std::nullopt;
    // The entry is emptied even when the line keeps its text, so it is not appended as well.
    entries_[found->second].clear();
    unmatched_.erase(found);
    if (!line.valueTextIsExact()) return std::nullopt;
    // A line worth 3 after a game with result value -1 is written as 2.
    return line.withValue(line.value() + resultValue_);
}

std::vector<std::string> GameMerge::linesToAppend() {
    std::vector<std::string> added;
    for (const std::string& entry : entries_) {
        if (!entry.empty()) added.push_back(entry);
    }
    return added;
}

std::optional<std::string> GoodMoveReward::replacementFor(MemoryLine line) {
    if (line.position() != position_) return std::nullopt;
    matched_ = true;
    // The reward grows before each match, so the first line gets 4 and the second 6.
    reward_ += 2;
    if (!line.valueTextIsExact()) return std::nullopt;
    return line.withValue(reward_);
}

std::vector<std::string> GoodMoveReward::linesToAppend() {
    if (matched_) return {};
    // With no match the reward is still 2.
    return {memoryLine('-', position_, reward_)};
}

}  // namespace steinfall

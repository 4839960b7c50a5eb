#pragma once

#include <string>
#include <vector>

#include "MemoryHeader.h"
#include "files/Numbers.h"
#include "memory/MemoryEdits.h"
#include "memory/MemoryFile.h"

namespace steinfall {

// A position for every number: its cells are the number's digits to base 3.
inline std::string positionOf(long number) {
    std::string position(MemoryLine::positionLength, 'o');
    for (char& cell : position) {
        cell = "oCM"[number % 3];
        number /= 3;
    }
    return position;
}

// A memory of `lines` positions; the first, middle and last have moved by `moves`.
class GeneratedMemory {
public:
    explicit GeneratedMemory(long lines) : lines_(lines) {
        std::string part = memoryHeader;
        for (long k = 0; k < lines_; ++k) {
            if (moving(k)) {
                parts_.push_back(std::move(part) + "-" + positionOf(k));
                part.clear();
                startValues_.push_back(k % 5 - 2);
            } else {
                part += memoryLine('-', positionOf(k), k % 5 - 2) + "\r\n";
            }
        }
    }

    std::string text(int moves) const {
        std::string text;
        for (std::size_t k = 0; k < parts_.size(); ++k) {
            text += parts_[k] + valueText(startValues_[k] + moves) + "\r\n";
        }
        return text;
    }
    // A game through the moving positions and a new one, with the result +1.
    std::vector<std::string> game() const { return gameThrough(lines_); }
    // The game through a memory of `lines` positions, without generating the memory.
    static std::vector<std::string> gameThrough(long lines) {
        return {memoryLine('-', positionOf(0), 1), memoryLine('-', positionOf(lines / 2), 1),
                memoryLine('-', positionOf(lines - 1), 1), memoryLine('C', positionOf(lines), 1)};
    }
    // How far a file has moved: the value of its first line against the start.
    int movesIn(const std::string& text) const {
        const std::size_t start = memoryHeader.size();
        const std::string first = text.substr(start, text.find('\r', start) - start);
        return static_cast<int>(MemoryLine{first}.value()) - startValues_[0];
    }

private:
    bool moving(long k) const { return k == 0 || k == lines_ / 2 || k == lines_ - 1; }
    long lines_;
    std::vector<std::string> parts_;  // up to and with the position of each moving line
    std::vector<int> startValues_;
};

inline bool merge(MemoryFile& memory, std::vector<std::string> game) {
    GameMerge edit(game, 1);
    return memory.rewrite(edit);
}

inline bool merge(MemoryFile& memory, const GeneratedMemory& generated) {
    return merge(memory, generated.game());
}

inline bool reward(MemoryFile& memory) {
    GoodMoveReward edit(positionOf(7));
    return memory.rewrite(edit);
}

}  // namespace steinfall

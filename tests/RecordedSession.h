#pragma once

#include <deque>
#include <initializer_list>
#include <string>
#include <utility>

#include "board/Board.h"
#include "doubles/ScriptedRandom.h"
#include "files/MemoryLine.h"

namespace steinfall {

// A position from its pieces.
inline std::string position(std::initializer_list<std::pair<int, char>> pieces) {
    std::string text(42, 'o');
    for (const auto& [cell, piece] : pieces) text[static_cast<std::size_t>(cell)] = piece;
    return text;
}

inline std::string dataLine(char first, const std::string& position, double value) {
    return memoryLine(first, position, value) + "\r\n";
}

// What the recorded session, whose files tests/expected/session and second_start keep, starts
// with: a memory written by hand that its computed move finds, and the random numbers it draws.
struct RecordedSession {
    // The board before the computed move: human pieces in cells 1 and 2, the computer's in 5.
    std::string trial0 = position({{0, 'C'}, {1, 'M'}, {2, 'M'}, {5, 'C'}});
    std::string trial4 = position({{1, 'M'}, {2, 'M'}, {4, 'C'}, {5, 'C'}});
    std::string trial6 = position({{1, 'M'}, {2, 'M'}, {5, 'C'}, {6, 'C'}});

    std::string memory() const {
        return "Datensammlung.txt\r\nvon Hand\r\nangelegt\r\n" + dataLine('-', trial0, 2) +
               dataLine('M', position({{20, 'M'}}), -1) + dataLine('-', trial6, 5) +
               dataLine('C', swapSides(trial4), 30);
    }
    std::deque<double> randomNumbers = {
        ScriptedRandom::humanBegins,    ScriptedRandom::forColumn(5), ScriptedRandom::forColumn(3),
        ScriptedRandom::computerBegins, ScriptedRandom::forColumn(4), ScriptedRandom::humanBegins,
    };
};

}  // namespace steinfall

#pragma once

#include <span>
#include <string>
#include <string_view>

namespace steinfall {

// "LetztesSpiel.log": written anew at every start with its header, then one block appended for
// every game evaluated in the run.

struct SwitchStates {
    int secondPlayer, moveMode, templates;
};

std::string lastGameHeader(std::string_view date, std::string_view time, SwitchStates switches);

// One line per entry, each a memory line whose position is shown as its six rows, bottom row
// first; a dashed line; and the end line, naming the declared result and the number of moves.
std::string lastGameBlock(std::span<const std::string> entries, char winner, int moves,
                          std::string_view time);

}  // namespace steinfall

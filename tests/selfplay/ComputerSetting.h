#pragma once

#include <string>

namespace steinfall {

// How the computer plays in a match.
struct ComputerSetting {
    std::string name;
    std::string description;
    bool computesMoves = true;      // the move-mode switch: computed, else rolled
    bool keepsMemory = true;        // else the memory is restored before every game
    bool praisesGoodMoves = false;  // "Guter Zug" after every move that wins or blocks a loss
};

ComputerSetting learning();
ComputerSetting learningWithPraise();
ComputerSetting rolling();
ComputerSetting forgetting();

}  // namespace steinfall

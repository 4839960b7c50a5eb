#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "ComputerSetting.h"
#include "doubles/FixedClock.h"
#include "doubles/SeededRandom.h"
#include "MemoryCheck.h"
#include "RefereeBoard.h"
#include "ui/Control.h"

namespace steinfall {

class Opponent;

struct GameRecord {
    Result outcome = Result::Draw;
    bool computerBegan = false;
    int moves = 0;
    int computerMoves = 0;           // the clicks on the turn label; the opening is not one
    double computerMoveSeconds = 0;  // all of them together
    double newGameSeconds = 0;       // the click on "Neustart"; 0 when the game was restarted
    MemorySize memory;               // after the game was learnt
};

// The real game in a folder, played only by clicks on its recording window, as a person would:
// the computer, with its switches set as the setting says, against an opponent. After every
// game the referee declares the true result and starts the next one with "Neustart"; when the
// memory is not to be kept, it ends the program with "C I A O" instead, puts the memory back as
// it was at the start, and starts the program again. The memory is checked after every game.
class Match {
public:
    Match(std::filesystem::path folder, ComputerSetting setting, std::uint32_t seed);
    ~Match();
    Match(const Match&) = delete;
    Match& operator=(const Match&) = delete;

    GameRecord playGame(Opponent& opponent);

private:
    struct Program;

    void startProgram();
    void setSwitch(Control checkBox, int state);
    void press(Control control);
    bool computerIsOnTurn() const;
    RefereeBoard boardOnScreen() const;
    RefereeBoard letComputerMove(const RefereeBoard& board, GameRecord& record);
    RefereeBoard letOpponentMove(const RefereeBoard& board, Opponent& opponent);
    void startNextGame(GameRecord& record);

    std::filesystem::path folder_;
    ComputerSetting setting_;
    FixedClock clock_;
    SeededRandom random_;
    std::unique_ptr<Program> program_;
    MemoryCheck memoryCheck_;
    std::string memoryAtStart_;
    std::size_t memoryLines_ = 0;
};

}  // namespace steinfall

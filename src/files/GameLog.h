#pragma once

#include <chrono>
#include <optional>
#include <string_view>

#include "files/LogRecord.h"

namespace steinfall {

enum class MoveMode { Computed, Rolled, Mixed };

// A game whose result the player declared, as the activity log tells it.
struct DeclaredGame {
    // The day of the declaration; none when no start record came before it.
    std::optional<std::chrono::sys_days> date;
    int seconds = 0;    // the time of the declaration, since midnight
    char winner = '-';  // "C", "M" or "-"
    int moves = 0;
    MoveMode mode = MoveMode::Rolled;
    bool intervened = false;  // a person moved for the computer

    // Computed moves throughout, and nobody moved for the computer.
    bool againstComputer() const { return mode == MoveMode::Computed && !intervened; }
};

// Whoever follows the log's games.
class GameLogEvents {
public:
    virtual ~GameLogEvents() = default;
    virtual void programStarted() = 0;
    virtual void declared(const DeclaredGame& game) = 0;
};

// Follows the activity log line by line from its start and tells each start of the program and
// each declared game. A line it cannot read is counted and passed over.
//
// A game begins at a start record or a new-game record and ends with its result. Its date is the
// start's, a day later for each midnight the times cross. Every start turns the switches off and
// the switch records after it turn them on, so the move mode at a game's first move is the
// game's mode; a change after that makes the game mixed.
class GameLog {
public:
    explicit GameLog(GameLogEvents& events) : events_(events) {}

    // One line without its line end, or the first piece of a long one.
    void read(std::string_view line);

    // Games begun but never declared, because the program started anew.
    long undeclared() const { return undeclared_; }
    long unreadable() const { return unreadable_; }

private:
    void follow(const LogRecord& record);
    void passTime(int seconds);
    void clearGame();
    void moved();

    GameLogEvents& events_;
    std::optional<std::chrono::sys_days> date_;
    int seconds_ = 0;
    bool computed_ = false;
    bool gameOpen_ = false;
    std::optional<bool> computedAtFirstMove_;
    bool modeChanged_ = false;
    bool intervened_ = false;
    long undeclared_ = 0;
    long unreadable_ = 0;
};

}  // namespace steinfall

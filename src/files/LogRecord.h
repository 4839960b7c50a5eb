#pragma once

#include <chrono>
#include <string_view>

namespace steinfall {

// One line of the activity log read back, as far as the player's record needs it: the starts,
// new games, moves, interventions, results and changes of the move mode. Every other line the
// game writes is Known. A line is Unreadable, such as a cut or hand-edited one, when its fixed
// texts, its length, its time, date or count are not as the game writes them; the characters of
// a position are not looked at, as no record needs them.
struct LogRecord {
    enum class Kind { Unreadable, Known, Start, NewGame, Move, Intervention, Result, MoveMode };

    Kind kind = Kind::Unreadable;
    // The time of a timed record, in seconds since midnight; -1 for one without time.
    int seconds = -1;
    std::chrono::sys_days date{};  // Start
    char winner = '-';             // Result: "C", "M" or "-"
    int moves = 0;                 // Result
    bool computed = false;         // MoveMode: the computer's moves are computed from now on
    // The line began with a move whose second part never came (the program ended between the
    // two), and the record read here continued that open line.
    bool afterCutMove = false;
};

// The log's lines are Windows-1252, as the file holds them; a line end is not part of a line.
LogRecord readLogRecord(std::string_view line);

}  // namespace steinfall

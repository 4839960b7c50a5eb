#pragma once

#include <span>
#include <string>
#include <string_view>

namespace steinfall {

class Clock;
class WorkingFolder;

// The journal "Quarlik.log": one append per record (or per part of the move record), each opening
// and closing the file. Every record's layout lives here and nowhere else; what a record tells
// of the board, the result or a switch comes in as text or numbers.
class ActivityLog {
public:
    ActivityLog(WorkingFolder& folder, const Clock& clock) : folder_(folder), clock_(clock) {}

    // Creates the log anew with its three header lines. Start-up ends the game unless the log
    // takes these two, so they say whether it did.
    bool writeHeader(std::string_view date);
    bool writeStart(std::string_view date);
    void writeNewGame();

    // A move is one line written in two parts; the first leaves the line open, and an
    // intervention record may continue it before the second part follows.
    void writeMoveStart(std::string_view moverName);
    void writeIntervention(int column, std::string_view position);
    // The position's rows, bottom row first.
    void writeMoveEnd(std::span<const std::string_view> rowGroups);

    void writePatternHit(std::string_view pattern);
    void writeOwnMaster(std::string_view position);
    void writeOpponentMaster(std::string_view swappedPosition);
    // The winner code: "C", "M" or "-".
    void writeResult(char winner, int moves);
    // Switch 0 (second player), 1 (move mode) or 2 (templates).
    void writeSwitch(int switchNumber, bool on);
    void writeGoodMove(std::string_view position);
    void writeEnd();

private:
    bool append(const std::string& bytes);
    // 15 blanks and the time text: the start of every timed record.
    std::string timed() const;

    WorkingFolder& folder_;
    const Clock& clock_;
};

}  // namespace steinfall

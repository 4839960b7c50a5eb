#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "board/Board.h"
#include "files/MemoryLine.h"

namespace steinfall {

enum class RecordKind { PatternHit, OwnMaster, OpponentMaster };

// A log record found while scoring: the pattern, or the position that matched.
struct ScoringRecord {
    RecordKind kind;
    std::string text;
};

struct ScoringOutcome {
    std::array<double, columns> scores{};
    double lowest = 0;                   // MiniWert after the move's scoring
    std::vector<ScoringRecord> records;  // column by column, in file order within a column
};

// Scores every open column for the side on turn: a trial piece is dropped there, and the trial
// position earns 10 for every pattern it hits, the value of every memory line that holds it and
// minus the value of every memory line that holds it with the sides exchanged. Each file is read
// once for all columns; the outcome equals scoring the columns one after another.
class MoveScoring {
public:
    MoveScoring(const Cells& board, Side mover);

    void addPatternLine(std::string_view line);
    void addMemoryLine(MemoryLine line);

    // Full columns score the lowest value as it stands when their turn comes, column by column;
    // memory matches lower it.
    ScoringOutcome finish(double lowest) const;

    // The board with the trial piece of the last open column: what the scratch board ends with.
    Cells lastTrialBoard() const;

private:
    struct Trial {
        bool open = false;
        int dropCell = 0;
        std::string position;
        double score = 0;
        double lowestAfterMatch = std::numeric_limits<double>::infinity();
        std::vector<ScoringRecord> records;
    };

    void addMatch(Trial& trial, RecordKind kind, double value);

    Cells board_;
    Side mover_;
    std::string position_;         // the board as it is
    std::string swappedPosition_;  // the board with the sides exchanged
    std::uint64_t boardStart_;     // the first eight cells of each, as one word
    std::uint64_t swappedStart_;
    std::array<Trial, columns> trials_;
    std::array<int, cellCount> columnDroppingInto_;  // -1 where no trial piece falls
};

}  // namespace steinfall

#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <optional>
#include <vector>

#include "files/GameLog.h"

namespace steinfall {

// Declared games by their result.
struct ResultCounts {
    long computer = 0;
    long player = 0;
    long draw = 0;

    long total() const { return computer + player + draw; }
    void add(char winner);
};

// A point of the learning curve: the computer's wins in a block of games against the computer.
struct CurveBlock {
    std::optional<std::chrono::sys_days> firstDate;
    int wins = 0;
};

// What the declared games add up to: their results, all and against the computer, those since
// the last start, their moves, and the computer's learning curve against the player. It holds the
// same few hundred numbers however long the log is.
class GameTally final : public GameLogEvents {
public:
    static constexpr int blockGames = 20;
    // A curve that would grow beyond this many points joins each two neighbours into one, so its
    // points stand for 20, 40, 80 ... games each.
    static constexpr std::size_t mostBlocks = 100;

    void programStarted() override { sinceStart_ = {}; }
    void declared(const DeclaredGame& game) override;

    const ResultCounts& all() const { return all_; }
    const ResultCounts& againstComputer() const { return againstComputer_; }
    const ResultCounts& sinceStart() const { return sinceStart_; }
    long moves() const { return moves_; }
    // The day of the first declared game that has one.
    const std::optional<std::chrono::sys_days>& firstDate() const { return firstDate_; }

    // The complete blocks of games against the computer, oldest first.
    const std::vector<CurveBlock>& curve() const { return curve_; }
    int gamesPerBlock() const { return gamesPerBlock_; }
    // The computer's wins in the first and in the last 20 games against the computer; meaningful
    // once there are 20.
    int firstWins() const { return firstWins_; }
    int lastWins() const;

private:
    void addToCurve(const DeclaredGame& game);
    void halveCurve();

    ResultCounts all_;
    ResultCounts againstComputer_;
    ResultCounts sinceStart_;
    long moves_ = 0;
    std::optional<std::chrono::sys_days> firstDate_;
    std::vector<CurveBlock> curve_;
    int gamesPerBlock_ = blockGames;
    CurveBlock openBlock_;
    int openBlockGames_ = 0;
    int firstWins_ = 0;
    std::array<bool, blockGames> lastWon_{};  // by the count of games against the computer
};

}  // namespace steinfall

#include "files/GameLog.h"

namespace steinfall {

using Kind = LogRecord::Kind;

void GameLog::read(std::string_view line) {
    const LogRecord record = readLogRecord(line);
    // A move cut off by the program's end is lost; the record that continued its line is not.
    if (record.kind == Kind::Unreadable || record.afterCutMove) ++unreadable_;
    if (record.kind != Kind::Unreadable) follow(record);
}

void GameLog::follow(const LogRecord& record) {
    if (record.kind == Kind::Start) {
        date_ = record.date;
        seconds_ = record.seconds;
        computed_ = false;
        events_.programStarted();
    } else if (record.seconds >= 0) {
        passTime(record.seconds);
    }
    switch (record.kind) {
        case Kind::Start:
        case Kind::NewGame:
            if (gameOpen_) ++undeclared_;
            clearGame();
            gameOpen_ = true;
            break;
        case Kind::Move:
            moved();
            break;
        case Kind::Intervention:
            moved();
            intervened_ = true;
            break;
        case Kind::MoveMode:
            if (computedAtFirstMove_ && record.computed != computed_) modeChanged_ = true;
            computed_ = record.computed;
            break;
        case Kind::Result: {
            const bool computed = computedAtFirstMove_.value_or(computed_);
            const MoveMode mode = modeChanged_ ? MoveMode::Mixed
                                  : computed   ? MoveMode::Computed
                                               : MoveMode::Rolled;
            events_.declared(
                {date_, record.seconds, record.winner, record.moves, mode, intervened_});
            clearGame();
            break;
        }
        case Kind::Known:
        case Kind::Unreadable:
            break;
    }
}

// The times only go on: one earlier than the last is on the next day.
void GameLog::passTime(int seconds) {
    if (seconds < seconds_ && date_) *date_ += std::chrono::days(1);
    seconds_ = seconds;
}

// The game so far is over: it was declared, or the next one begins.
void GameLog::clearGame() {
    gameOpen_ = false;
    computedAtFirstMove_.reset();
    modeChanged_ = false;
    intervened_ = false;
}

void GameLog::moved() {
    if (!computedAtFirstMove_) computedAtFirstMove_ = computed_;
}

}  // namespace steinfall

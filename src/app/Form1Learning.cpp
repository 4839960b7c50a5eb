// Declaring a result, learning from the finished game and rewarding a good move.

#include <algorithm>
#include <cassert>

#include "app/Form1.h"
#include "files/FileNames.h"
#include "files/TimeText.h"
#include "memory/LastGameFile.h"
#include "memory/MemoryEdits.h"
#include "platform/Clock.h"
#include "ui/Announcements.h"

namespace steinfall {

// Hides every result label and shows the exit and new-game buttons. It then stores the winner code
// and result value that Spielauswertung writes into the positions, logs the result with the move
// count and queues the announcement.
void Form1::resultDeclared(Result result) {
    for (const ResultLabel& resultLabel : resultLabels) window_.setShown(resultLabel.label, false);
    window_.setShown(Control::Command1, true);
    window_.setShown(Control::Command9, true);
    Gewinner = winnerCode(result);
    Spielwert = resultValue(result);
    log_.writeResult(Gewinner, Runde);
    announce(resultAnnouncement(result));
}

void Form1::Spielauswertung() {
    const int moves = Runde;
    Runde -= 1;
    // A result declared before any move still gives one (positionless) entry for the file.
    const int last = std::max(moves - 1, 0);
    // Example: after 5 moves, entries 0 to 3 are marked '-' and entry 4 gets the winner's code,
    // all with the same result value. With no move made, last is 0 and only entry 0 is marked.
    for (int k = 0; k < last; ++k) Stellung[k] = memoryLine('-', Stellung[k], Spielwert);
    Stellung[last] = memoryLine(Gewinner, Stellung[last], Spielwert);
    const std::span<std::string> entries(Stellung);
    if (!givenUp(fileNames::lastGame)) {
        // The last-game file always gets last + 1 entries, at least one. The memory merge gets
        // exactly as many entries as moves were made, so none without a move.
        folder_.append(fileNames::lastGame, lastGameBlock(entries.first(last + 1), Gewinner, moves,
                                                          timeText(clock_.now())));
    }

    GameMerge merge(entries.first(moves), Spielwert);
    memory_.rewrite(merge);
}

void Form1::goodMoveClicked() {
    // Rewards the position after the latest move. The position is copied before the memory is
    // rewritten and before it is logged.
    assert(Runde >= 1);
    const std::string position = Stellung[Runde - 1];
    GoodMoveReward reward(position);
    memory_.rewrite(reward);
    window_.setShown(Control::Label7, false);
    log_.writeGoodMove(position);
}

}  // namespace steinfall

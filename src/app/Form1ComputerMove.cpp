// The computer's move: rolled or computed, as the move-mode switch says.

#include <algorithm>

#include "app/Form1.h"
#include "files/FileNames.h"
#include "platform/Random.h"
#include "player/ColumnChoice.h"
#include "player/MoveScoring.h"
#include "player/Patterns.h"

namespace steinfall {

void Form1::Computerzug() {
    const OpenColumns open = openColumns();
    if (std::none_of(open.begin(), open.end(), [](bool isOpen) { return isOpen; })) return;
    switch (window_.checkState(Control::Check2)) {
        case 0:
            Spalte = rollColumn(random_, Wertung, Runde, open);
            break;
        case 1:
            Spalte = computeColumn(open);
            break;
        default:
            return;  // the grey state chooses neither way
    }
    setzen();
}

// A full column's button is hidden.
OpenColumns Form1::openColumns() const {
    OpenColumns open;
    for (int column = 0; column < columns; ++column)
        open[column] = window_.isShown(columnButtons[column]);
    return open;
}

int Form1::computeColumn(const OpenColumns& open) {
    MoveScoring scoring(Feld, Dran);
    // With the template switch off the patterns are left out.
    if (window_.checkState(Control::Check3) != 0) readPatterns(scoring);
    memory_.forEachDataLine([&scoring](MemoryLine line) { scoring.addMemoryLine(line); });
    const ScoringOutcome outcome = scoring.finish(MiniWert);
    for (const ScoringRecord& record : outcome.records) {
        switch (record.kind) {
            case RecordKind::PatternHit:
                log_.writePatternHit(record.text);
                break;
            case RecordKind::OwnMaster:
                log_.writeOwnMaster(record.text);
                break;
            case RecordKind::OpponentMaster:
                log_.writeOpponentMaster(record.text);
                break;
        }
    }
    Testfeld = scoring.lastTrialBoard();
    Wertung = outcome.scores;
    MiniWert = outcome.lowest;
    const int start = static_cast<int>(columns * random_.next());
    return chooseColumn(Wertung, MiniWert, start, open);
}

// A missing pattern file holds no pattern; it is written at every start. When that failed, the
// game's own patterns stand in for it.
void Form1::readPatterns(MoveScoring& scoring) {
    if (givenUp(fileNames::patterns)) {
        for (const std::string& line : patternLines()) scoring.addPatternLine(line);
        return;
    }
    LineReader reader = folder_.read(fileNames::patterns);
    reader.skip(patternHeaderLines);
    std::string_view line;
    while (reader.next(line)) scoring.addPatternLine(line);
    if (reader.error() && !reader.missing()) {
        folder_.report(folder_.pathOf(fileNames::patterns), FileAction::Read, reader.error());
    }
}

}  // namespace steinfall

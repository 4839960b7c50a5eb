/*
 * Writes the activity log through the working folder. writeHeader replaces the file with a title
 * and a note, and every other writer appends text built by joining fixed texts, times and
 * positions, ending lines with CR LF. A move takes two appends: writeMoveStart leaves its line
 * open, and writeMoveEnd closes it with the row groups. Any intervention written between the two
 * lands inside that move's text. Only writeHeader and writeStart pass on whether the write
 * succeeded.
 */
#include "files/ActivityLog.h"

#include <initializer_list>

#include "files/FileNames.h"
#include "files/LogTexts.h"
#include "files/Numbers.h"
#include "files/TimeText.h"
#include "files/WorkingFolder.h"
#include "platform/Clock.h"

namespace steinfall {

namespace {
// These indent widths come from logTexts; the names give their sizes of 15, 23 and 26.
const std::string indent15(logTexts::timedIndent, ' ');
const std::string indent23(logTexts::searchIndent, ' ');
const std::string indent26(logTexts::positionIndent, ' ');
constexpr std::string_view crLf = "\r\n";

std::string joined(std::initializer_list<std::string_view> pieces) {
    std::string text;
    for (const std::string_view piece : pieces) text += piece;
    return text;
}
}  // namespace

bool ActivityLog::append(const std::string& bytes) {
    return folder_.append(fileNames::activityLog, bytes);
}

// Most lines begin with this: the timed indent followed by the current time.
std::string ActivityLog::timed() const {
    return indent15 + timeText(clock_.now());
}

bool ActivityLog::writeHeader(std::string_view date) {
    return folder_.replace(fileNames::activityLog, joined({logTexts::headerTitle, date, crLf,
                                                           logTexts::headerNote, crLf, crLf}));
}

bool ActivityLog::writeStart(std::string_view date) {
    return append(
        joined({logTexts::start, timeText(clock_.now()), logTexts::separator, date, crLf}));
}

void ActivityLog::writeNewGame() {
    append(joined({indent15, logTexts::newGameRule, crLf, timed(), logTexts::newGame, crLf}));
}

void ActivityLog::writeMoveStart(std::string_view moverName) {
    std::string name(moverName);
    // The name is padded or cut to 8 characters. "Computer" fits exactly, and "Mensch" gets two
    // trailing spaces.
    name.resize(8, ' ');
    append(joined({timed(), logTexts::separator, name, logTexts::sets}));
}

void ActivityLog::writeIntervention(int column, std::string_view position) {
    append(joined(
        {timed(), logTexts::intervention, numberItem(column), crLf, indent26, position, crLf}));
}

// Each group is followed by one space, the last one too, before CR LF. A full position gives six
// groups of 7 characters.
void ActivityLog::writeMoveEnd(std::span<const std::string_view> rowGroups) {
    std::string groups;
    for (const std::string_view group : rowGroups) {
        groups += group;
        groups += ' ';
    }
    append(groups + "\r\n");
}

void ActivityLog::writePatternHit(std::string_view pattern) {
    append(joined({indent23, logTexts::patternHit, pattern, crLf}));
}

void ActivityLog::writeOwnMaster(std::string_view position) {
    append(joined({indent23, logTexts::ownMaster, position, crLf}));
}

void ActivityLog::writeOpponentMaster(std::string_view swappedPosition) {
    append(joined({indent23, logTexts::opponentMaster, swappedPosition, crLf}));
}

// Any winner code other than 'C' or 'M' is written as a draw.
void ActivityLog::writeResult(char winner, int moves) {
    const std::string count = numberItem(moves);
    switch (winner) {
        case 'C':
            append(joined({timed(), logTexts::computerWins, count, logTexts::moves, "\"\r\n"}));
            break;
        case 'M':
            append(joined({timed(), logTexts::humanWins, count, logTexts::moves, crLf}));
            break;
        default:
            append(joined({timed(), logTexts::draw, count, logTexts::moves, "\"\r\n"}));
            break;
    }
}

void ActivityLog::writeSwitch(int switchNumber, bool on) {
    // at() throws std::out_of_range when the switch number is outside the table. Entry 1 is the
    // text for on, entry 0 the text for off.
    const auto& texts = logTexts::switches.at(static_cast<std::size_t>(switchNumber));
    append(joined({timed(), texts[on ? 1 : 0], crLf}));
}

void ActivityLog::writeGoodMove(std::string_view position) {
    append(joined({timed(), logTexts::goodMove, crLf, indent26, position, crLf}));
}

void ActivityLog::writeEnd() {
    // The end line is followed by a blank line.
    append(joined({indent15, logTexts::end, crLf, crLf}));
}

}  // namespace steinfall

#include "files/LogRecord.h"

#include <array>
#include <optional>
#include <string>

#include "files/LogTexts.h"
#include "files/MemoryLine.h"
#include "files/Numbers.h"
#include "files/Windows1252.h"

namespace steinfall {

namespace {
using Kind = LogRecord::Kind;

constexpr std::size_t timeLength = 8;  // hh:mm:ss
constexpr std::size_t rowGroupsLength = 6 * 8;
constexpr std::size_t nameLength = 8;
constexpr int mostMoves = static_cast<int>(MemoryLine::positionLength);

// The texts with umlauts as the file holds them.
const std::string movesInFile = utf8ToWindows1252(logTexts::moves);
const std::array<std::array<std::string, 2>, 3> switchesInFile = [] {
    std::array<std::array<std::string, 2>, 3> texts;
    for (std::size_t which = 0; which < texts.size(); ++which) {
        for (std::size_t on = 0; on < 2; ++on) {
            texts[which][on] = utf8ToWindows1252(logTexts::switches[which][on]);
        }
    }
    return texts;
}();

LogRecord recordOf(Kind kind, int seconds = -1) {
    LogRecord record;
    record.kind = kind;
    record.seconds = seconds;
    return record;
}

// A position, a pattern or the rows of a position are only measured: no record needs their
// characters, and most lines of a long log are moves and what the computed moves found.
bool isPosition(std::string_view text) {
    return text.size() == MemoryLine::positionLength;
}

// The six rows of a position, bottom row first, each followed by a blank.
bool isRowGroups(std::string_view text) {
    return text.size() == rowGroupsLength && text.back() == ' ';
}

// Whether the line begins with exactly `count` blanks.
template <std::size_t count>
bool isIndented(std::string_view line) {
    static constexpr char blanks[] = "                          ";
    static_assert(count < sizeof blanks);
    return line.size() > count && line[count] != ' ' &&
           std::char_traits<char>::compare(line.data(), blanks, count) == 0;
}

// hh:mm:ss in seconds since midnight; -1 when the text does not begin with a time.
int secondsOf(std::string_view text) {
    if (text.size() < timeLength || text[2] != ':' || text[5] != ':') return -1;
    std::array<int, 3> parts{};
    for (std::size_t part = 0; part < parts.size(); ++part) {
        const char tens = text[3 * part], ones = text[3 * part + 1];
        if (!isDigit(tens) || !isDigit(ones)) return -1;
        parts[part] = (tens - '0') * 10 + (ones - '0');
    }
    if (parts[0] > 23 || parts[1] > 59 || parts[2] > 59) return -1;
    return parts[0] * 3600 + parts[1] * 60 + parts[2];
}

// Takes a number of one up to `most` digits off the front of the text.
std::optional<int> takeNumber(std::string_view& text, std::size_t most) {
    std::size_t length = 0;
    while (length < most && length < text.size() && isDigit(text[length])) ++length;
    if (length == 0) return std::nullopt;
    int number = 0;
    for (const char digit : text.substr(0, length)) number = number * 10 + (digit - '0');
    text.remove_prefix(length);
    return number;
}

bool takeCharacter(std::string_view& text, char character) {
    if (!text.starts_with(character)) return false;
    text.remove_prefix(1);
    return true;
}

// The whole text is a date D.M.YYYY of the calendar.
std::optional<std::chrono::sys_days> dateOf(std::string_view text) {
    const auto day = takeNumber(text, 2);
    if (!day || !takeCharacter(text, '.')) return std::nullopt;
    const auto month = takeNumber(text, 2);
    if (!month || !takeCharacter(text, '.') || text.size() != 4) return std::nullopt;
    const auto year = takeNumber(text, 4);
    if (!year || !text.empty()) return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(*year),
                                           std::chrono::month(static_cast<unsigned>(*month)),
                                           std::chrono::day(static_cast<unsigned>(*day))};
    if (!date.ok()) return std::nullopt;
    return std::chrono::sys_days(date);
}

// A number item as the game writes a count: a blank, the digits, a blank.
std::optional<int> takeCountItem(std::string_view& text, std::size_t most) {
    if (!takeCharacter(text, ' ')) return std::nullopt;
    const auto number = takeNumber(text, most);
    if (!number || !takeCharacter(text, ' ')) return std::nullopt;
    return number;
}

// "Programmstart: hh:mm:ss - D.M.YYYY"
LogRecord readStart(std::string_view line) {
    if (!line.starts_with(logTexts::start)) return {};
    line.remove_prefix(logTexts::start.size());
    const int seconds = secondsOf(line);
    if (seconds < 0) return {};
    line.remove_prefix(timeLength);
    if (!line.starts_with(logTexts::separator)) return {};
    const auto date = dateOf(line.substr(logTexts::separator.size()));
    if (!date) return {};
    LogRecord record = recordOf(Kind::Start, seconds);
    record.date = *date;
    return record;
}

// What follows a move's " setzt: " when a person moved for the computer: the intervention's time
// and text, and the column.
bool isIntervention(std::string_view text) {
    if (!isIndented<logTexts::timedIndent>(text)) return false;
    text.remove_prefix(logTexts::timedIndent);
    if (secondsOf(text) < 0) return false;
    text.remove_prefix(timeLength);
    if (!text.starts_with(logTexts::intervention)) return false;
    text.remove_prefix(logTexts::intervention.size());
    const auto column = takeCountItem(text, 1);
    return column && *column < 7 && text.empty();
}

// After the time: " - Computer setzt: " or " - Mensch   setzt: ", then the rows of the new
// position, or an intervention whose position and rows follow on lines of their own.
std::optional<LogRecord> readMove(std::string_view body, int seconds) {
    constexpr std::size_t setsAt = logTexts::separator.size() + nameLength;
    if (body.size() < setsAt + logTexts::sets.size() || body.substr(setsAt, 8) != logTexts::sets ||
        !body.starts_with(logTexts::separator)) {
        return std::nullopt;
    }
    const std::string_view name = body.substr(logTexts::separator.size(), nameLength);
    if (name != "Computer" && name != "Mensch  ") return std::nullopt;
    const std::string_view rest = body.substr(setsAt + logTexts::sets.size());
    // A move's first part alone is the last line of a game still going on.
    if (rest.empty() || isRowGroups(rest)) return recordOf(Kind::Move, seconds);
    if (isIntervention(rest)) return recordOf(Kind::Intervention, seconds);
    LogRecord continued = readLogRecord(rest);
    continued.afterCutMove = true;
    return continued;
}

// " - Spielende: ... nach", the number of moves as an item, "Zügen", and a double quote unless
// the player won.
std::optional<LogRecord> readResult(std::string_view body, int seconds) {
    struct Ending {
        std::string_view text;
        char winner;
        std::string_view close;
    };
    static constexpr std::array<Ending, 3> endings = {{
        {logTexts::computerWins, 'C', "\""},
        {logTexts::humanWins, 'M', ""},
        {logTexts::draw, '-', "\""},
    }};
    for (const Ending& ending : endings) {
        if (!body.starts_with(ending.text)) continue;
        std::string_view rest = body.substr(ending.text.size());
        const auto moves = takeCountItem(rest, 2);
        if (!moves || *moves > mostMoves || !rest.starts_with(movesInFile) ||
            rest.substr(movesInFile.size()) != ending.close) {
            return std::nullopt;
        }
        LogRecord record = recordOf(Kind::Result, seconds);
        record.winner = ending.winner;
        record.moves = *moves;
        return record;
    }
    return std::nullopt;
}

std::optional<LogRecord> readSwitch(std::string_view body, int seconds) {
    for (std::size_t which = 0; which < switchesInFile.size(); ++which) {
        for (std::size_t on = 0; on < 2; ++on) {
            if (body != switchesInFile[which][on]) continue;
            if (which != logTexts::moveModeSwitch) return recordOf(Kind::Known, seconds);
            LogRecord record = recordOf(Kind::MoveMode, seconds);
            record.computed = on == 1;
            return record;
        }
    }
    return std::nullopt;
}

// After 15 blanks: the time and a record, or a new game's rule, or the end.
LogRecord readTimed(std::string_view text) {
    if (text == logTexts::newGameRule || text == logTexts::end) return recordOf(Kind::Known);
    const int seconds = secondsOf(text);
    if (seconds < 0) return {};
    const std::string_view body = text.substr(timeLength);
    if (auto move = readMove(body, seconds)) return *move;
    if (body == logTexts::newGame) return recordOf(Kind::NewGame, seconds);
    if (body == logTexts::goodMove) return recordOf(Kind::Known, seconds);
    if (auto result = readResult(body, seconds)) return *result;
    if (auto change = readSwitch(body, seconds)) return *change;
    return {};
}

// After 23 blanks: what a computed move found for a trial position.
LogRecord readSearch(std::string_view text) {
    for (const std::string_view found :
         {logTexts::patternHit, logTexts::ownMaster, logTexts::opponentMaster}) {
        if (text.starts_with(found)) {
            return recordOf(isPosition(text.substr(found.size())) ? Kind::Known : Kind::Unreadable);
        }
    }
    return {};
}

LogRecord readIndented(std::string_view line) {
    if (isIndented<logTexts::timedIndent>(line)) {
        return readTimed(line.substr(logTexts::timedIndent));
    }
    // A search record's text begins with " - ", a blank more.
    if (isIndented<logTexts::searchIndent + 1>(line)) {
        return readSearch(line.substr(logTexts::searchIndent));
    }
    if (isIndented<logTexts::positionIndent>(line) &&
        isPosition(line.substr(logTexts::positionIndent))) {
        return recordOf(Kind::Known);
    }
    return {};
}

// The header's first line ends in the date the log was begun.
bool isHeaderTitle(std::string_view line) {
    return line.starts_with(logTexts::headerTitle) &&
           dateOf(line.substr(logTexts::headerTitle.size()));
}
}  // namespace

// The first character tells which record a line can be, so that most lines are read at a glance.
LogRecord readLogRecord(std::string_view line) {
    if (line.empty()) return recordOf(Kind::Known);  // the header's last line, the end's
    switch (line[0]) {
        case ' ':
            return readIndented(line);
        case 'C':
        case 'M':
        case 'o':  // the rows of a move after an intervention
            return recordOf(isRowGroups(line) ? Kind::Known : Kind::Unreadable);
        case 'P':
            return readStart(line);
        case 'Q':
            return recordOf(isHeaderTitle(line) ? Kind::Known : Kind::Unreadable);
        case 'D':
            return recordOf(line == logTexts::headerNote ? Kind::Known : Kind::Unreadable);
        default:
            return {};
    }
}

}  // namespace steinfall

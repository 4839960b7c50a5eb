#include "files/ActivityLog.h"

#include "files/FileNames.h"
#include "files/Numbers.h"
#include "files/TimeText.h"
#include "files/WorkingFolder.h"
#include "platform/Clock.h"

namespace steinfall {

namespace {
const std::string indent15(15, ' ');
const std::string indent23(23, ' ');
const std::string indent26(26, ' ');

std::string_view switchText(int switchNumber, bool on) {
    switch (switchNumber) {
        case 0:
            return on ? " - 2. Spieler möglich" : " - 2. Spieler inaktiv";
        case 1:
            return on ? " - Spielzüge werden berechnet" : " - Spielzüge werden ausgewürfelt";
        default:
            return on ? " - Zugvorlagen werden genutzt" : " - Zugvorlagen werden nicht genutzt";
    }
}
}  // namespace

bool ActivityLog::append(const std::string& bytes) {
    return folder_.append(fileNames::activityLog, bytes);
}

std::string ActivityLog::timed() const {
    return indent15 + timeText(clock_.now());
}

bool ActivityLog::writeHeader(std::string_view date) {
    return folder_.replace(
        fileNames::activityLog,
        "Quarlik.Log----------- Logdatei zu \"Quarlik.exe\" vom " + std::string(date) +
            "\r\nDatei wird automatisch erstellt und gewartet. Bitte nicht editieren. "
            "\r\n\r\n");
}

bool ActivityLog::writeStart(std::string_view date) {
    return append("Programmstart: " + timeText(clock_.now()) + " - " + std::string(date) + "\r\n");
}

void ActivityLog::writeNewGame() {
    append(indent15 + "--------\r\n" + timed() + " - Neues Spiel\r\n");
}

void ActivityLog::writeMoveStart(std::string_view moverName) {
    std::string name(moverName);
    name.resize(8, ' ');
    append(timed() + " - " + name + " setzt: ");
}

void ActivityLog::writeIntervention(int column, std::string_view position) {
    append(timed() + " - Eingriff als Spieler 2 auf Position" + numberItem(column) + "\r\n" +
           indent26 + std::string(position) + "\r\n");
}

void ActivityLog::writeMoveEnd(std::span<const std::string_view> rowGroups) {
    std::string groups;
    for (const std::string_view group : rowGroups) {
        groups += group;
        groups += ' ';
    }
    append(groups + "\r\n");
}

void ActivityLog::writePatternHit(std::string_view pattern) {
    append(indent23 + " - Muster gefunden " + std::string(pattern) + "\r\n");
}

void ActivityLog::writeOwnMaster(std::string_view position) {
    append(indent23 + " - eigener Masterzug " + std::string(position) + "\r\n");
}

void ActivityLog::writeOpponentMaster(std::string_view swappedPosition) {
    append(indent23 + " - fremder Masterzug " + std::string(swappedPosition) + "\r\n");
}

void ActivityLog::writeResult(char winner, int moves) {
    const std::string count = numberItem(moves);
    switch (winner) {
        case 'C':
            append(timed() + " - Spielende: \"Quarlik.exe\" gewinnt nach" + count + "Zügen\"\r\n");
            break;
        case 'M':
            append(timed() + " - Spielende: Spieler gewinnt nach" + count + "Zügen\r\n");
            break;
        default:
            append(timed() + " - Spielende: Remis nach" + count + "Zügen\"\r\n");
            break;
    }
}

void ActivityLog::writeSwitch(int switchNumber, bool on) {
    append(timed() + std::string(switchText(switchNumber, on)) + "\r\n");
}

void ActivityLog::writeGoodMove(std::string_view position) {
    append(timed() + " - Guter Zug\r\n" + indent26 + std::string(position) + "\r\n");
}

void ActivityLog::writeEnd() {
    append(indent15 + "Programmende\r\n\r\n");
}

}  // namespace steinfall

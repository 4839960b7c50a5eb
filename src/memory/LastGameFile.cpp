/*
 * Builds the texts of the last-game log. The header gives the date, the time and the switch
 * states. Each game's block gives one line per position, a dashed line and an end line. All lines
 * end in CRLF.
 */
#include "memory/LastGameFile.h"

#include "board/Board.h"
#include "files/Numbers.h"

namespace steinfall {

namespace {
const std::string dashes57(57, '-');

std::string_view activeText(int state) {
    // Only state 1 reads as active. Both 0 and the grey state 2 read "nicht aktiv".
    return state == 1 ? "aktiv" : "nicht aktiv";
}

// The row groups of the entry's characters 2 to 43, joined by " - ". A short entry gives short
// or empty groups.
std::string positionLine(std::string_view entry) {
    // The min keeps substr from throwing on an empty entry, which then gives an empty position.
    const std::string_view position =
        entry.substr(std::min<std::size_t>(1, entry.size()), cellCount);
    const auto groups = rowGroups(position);
    std::string line(groups[0]);
    // Group 0 leads, and each following row is joined with " - ", so an empty position gives only
    // separators.
    for (int row = 1; row < rows; ++row) line += " - " + std::string(groups[row]);
    return line;
}

std::string_view endOfGameText(char winner) {
    switch (winner) {
        case 'C':
            return " - Computer gewinnt nach";
        case 'M':
            return " - Spieler gewinnt nach";
        default:
            // Any other letter, including none at all, is told as a draw.
            return " - Remis nach";
    }
}
}  // namespace

std::string lastGameHeader(std::string_view date, std::string_view time, SwitchStates switches) {
    // Date and time are joined exactly as given. A moveMode of 1 says the move is computed, and
    // any other value says it is rolled.
    return "Letztes Spiel\r\n------------- " + std::string(date) + std::string(time) +
           " - Uhr\r\n2. Spieler ....: " + std::string(activeText(switches.secondPlayer)) +
           "\r\nNächster Zug ..: " +
           (switches.moveMode == 1 ? "wird berechnet" : "wird gewürfelt") +
           "\r\nMuster erkennen: " + std::string(activeText(switches.templates)) +
           "\r\n-------------- \r\n Unten    Reihe 2   Reihe 3   Reihe 4   Reihe 5   Reihe 6\r\n" +
           dashes57 + "\r\n";
}

std::string lastGameBlock(std::span<const std::string> entries, char winner, int moves,
                          std::string_view time) {
    std::string block;
    for (const std::string& entry : entries) block += positionLine(entry) + "\r\n";
    block += dashes57 + "\r\n";
    // The spacing around the move count comes from numberItem, between "nach" and "Zügen".
    block += "Spielende: " + std::string(time) + std::string(endOfGameText(winner)) +
             numberItem(moves) + "Zügen\r\n";
    return block;
}

}  // namespace steinfall

/*
 * Builds the short German sentences spoken at new games, turns, moves and results. It composes
 * them from onTurnText, the side and column names of BoardDescription, and resultName.
 */
#include "ui/Announcements.h"

#include "board/BoardDescription.h"

namespace steinfall {

std::string_view newGameAnnouncement() {
    return "Neues Spiel.";
}

std::string onTurnText(std::string_view sideName) {
    return "Am Zug: " + std::string(sideName);
}

std::string turnAnnouncement(Side onTurn) {
    return onTurnText(sideName(onTurn)) + '.';
}

std::string moveAnnouncement(Side mover, int column) {
    return std::string(sideName(mover)) + ": " + columnName(column) + ". " +
           turnAnnouncement(otherSide(mover));
}

std::string resultAnnouncement(Result result) {
    return std::string(resultName(result)) + ". Weiter mit Neustart oder C I A O.";
}

std::string_view resultName(Result result) {
    switch (result) {
        case Result::ComputerWins:
            return "Computer gewinnt";
        case Result::HumanWins:
            return "Spieler gewinnt";
        case Result::Draw:
            // Draw breaks out to the return after the switch, which also serves any value outside
            // the three.
            break;
    }
    return "Unentschieden";
}

}  // namespace steinfall

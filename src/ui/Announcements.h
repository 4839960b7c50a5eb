#pragma once

#include <string>
#include <string_view>

#include "board/Board.h"
#include "memory/Result.h"

namespace steinfall {

// What a screen reader hears at the moments of a game, in the words the window shows: a few
// words where a reading of the whole board would take sixty.

// "Neues Spiel."
std::string_view newGameAnnouncement();
// "Am Zug: Spieler." The same words describe the turn label.
std::string turnAnnouncement(Side onTurn);
std::string onTurnText(std::string_view sideName);
// "Spieler: Spalte 4. Am Zug: Computer."
std::string moveAnnouncement(Side mover, int column);
// "Spieler gewinnt. Weiter mit Neustart oder C I A O."
std::string resultAnnouncement(Result result);

// "Computer gewinnt", "Spieler gewinnt" or "Unentschieden": the result field's name.
std::string_view resultName(Result result);

}  // namespace steinfall

#pragma once

#include <array>
#include <string_view>

namespace steinfall::logTexts {

// The fixed texts of the activity log's records, in UTF-8, for the writer and the reader alike.
// Timed records begin with 15 blanks and the time; the records of a computed move's search with
// 23 blanks; a position under its record with 26.
inline constexpr std::size_t timedIndent = 15;
inline constexpr std::size_t searchIndent = 23;
inline constexpr std::size_t positionIndent = 26;

inline constexpr std::string_view headerTitle =
    "Quarlik.Log----------- Logdatei zu \"Quarlik.exe\" vom ";
inline constexpr std::string_view headerNote =
    "Datei wird automatisch erstellt und gewartet. Bitte nicht editieren. ";
inline constexpr std::string_view start = "Programmstart: ";
inline constexpr std::string_view newGameRule = "--------";
inline constexpr std::string_view newGame = " - Neues Spiel";
// After the time of a start or a move.
inline constexpr std::string_view separator = " - ";
inline constexpr std::string_view sets = " setzt: ";
inline constexpr std::string_view intervention = " - Eingriff als Spieler 2 auf Position";
inline constexpr std::string_view patternHit = " - Muster gefunden ";
inline constexpr std::string_view ownMaster = " - eigener Masterzug ";
inline constexpr std::string_view opponentMaster = " - fremder Masterzug ";
inline constexpr std::string_view computerWins = " - Spielende: \"Quarlik.exe\" gewinnt nach";
inline constexpr std::string_view humanWins = " - Spielende: Spieler gewinnt nach";
inline constexpr std::string_view draw = " - Spielende: Remis nach";
// After the number of moves; the computer's win and the draw close with a double quote.
inline constexpr std::string_view moves = "Zügen";
inline constexpr std::string_view goodMove = " - Guter Zug";
inline constexpr std::string_view end = "Programmende";

// Per switch (second player, move mode, templates): the record when it goes off, and on.
inline constexpr std::array<std::array<std::string_view, 2>, 3> switches = {{
    {" - 2. Spieler inaktiv", " - 2. Spieler möglich"},
    {" - Spielzüge werden ausgewürfelt", " - Spielzüge werden berechnet"},
    {" - Zugvorlagen werden nicht genutzt", " - Zugvorlagen werden genutzt"},
}};
inline constexpr int moveModeSwitch = 1;

}  // namespace steinfall::logTexts

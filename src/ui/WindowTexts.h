#pragma once

namespace steinfall {

// The texts every window shows around the game's own, in UTF-8.
inline constexpr const char* messageTitle = "STEINFALL";
inline constexpr const char* helpTitle = "STEINFALL - Hilfe";
inline constexpr const char* helpCloseCaption = "Schließen";
// What a screen reader calls the help's text.
inline constexpr const char* helpTextName = "Anleitung und Liesmich";
inline constexpr const char* bilanzTitle = "STEINFALL - Bilanz";
inline constexpr const char* bilanzReadingText = "Das Logbuch wird gelesen …";
// What a screen reader calls the view's figures and its drawing; the drawing's description is
// the learning curve in words.
inline constexpr const char* bilanzFiguresName = "Bilanz in Zahlen";
inline constexpr const char* learningCurveName = "Lernkurve";

// Why the title bar's close button does not end the game.
inline constexpr const char* closingHint =
    "Das Fenster schließt sich nur über „C I A O“.\n\n"
    "So endet das Spiel: Erklären Sie das Ergebnis mit „Computer gewinnt“, „Spieler gewinnt“ "
    "oder „unentschieden“. Dann erscheint „C I A O“; es speichert die Einstellungen, lernt aus "
    "dem Spiel und beendet das Programm.";

}  // namespace steinfall

#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace steinfall::logLines {

// Lines of an activity log as the game writes them, Windows-1252 and without line ends, for the
// tests and benchmarks that read logs. Times are hh:mm:ss, dates D.M.YYYY.

inline const std::string emptyRows = "ooooooo ooooooo ooooooo ooooooo ooooooo ooooooo ";

inline std::vector<std::string> header(std::string_view date) {
    return {"Quarlik.Log----------- Logdatei zu \"Quarlik.exe\" vom " + std::string(date),
            "Datei wird automatisch erstellt und gewartet. Bitte nicht editieren. ", ""};
}

inline std::string start(std::string_view time, std::string_view date) {
    return "Programmstart: " + std::string(time) + " - " + std::string(date);
}

inline std::string timed(std::string_view time, std::string_view text) {
    return std::string(15, ' ') + std::string(time) + std::string(text);
}

// The switch records of a start with every switch on; the move mode "berechnet".
inline std::vector<std::string> switchesOn(std::string_view time) {
    return {timed(time, " - 2. Spieler m\xF6glich"),
            timed(time, " - Spielz\xFCge werden berechnet"),
            timed(time, " - Zugvorlagen werden genutzt")};
}

inline std::string moveMode(std::string_view time, bool computed) {
    return timed(time, computed ? " - Spielz\xFCge werden berechnet"
                                : " - Spielz\xFCge werden ausgew\xFCrfelt");
}

// "C" for the computer's side, "M" for the player's.
inline std::string move(std::string_view time, char side, const std::string& rows = emptyRows) {
    return timed(time, side == 'C' ? " - Computer setzt: " : " - Mensch   setzt: ") + rows;
}

// A person's move for the computer: three lines.
inline std::vector<std::string> intervention(std::string_view time) {
    return {timed(time, " - Computer setzt: ") +
                timed(time, " - Eingriff als Spieler 2 auf Position 3 "),
            std::string(26, ' ') + std::string(42, 'o'), emptyRows};
}

inline std::string patternHit() {
    return std::string(23, ' ') + " - Muster gefunden CMMx" + std::string(38, 'x');
}

inline std::string master(bool own) {
    return std::string(23, ' ') + (own ? " - eigener Masterzug " : " - fremder Masterzug ") +
           std::string(42, 'o');
}

// "C" the computer won, "M" the player, "-" a draw.
inline std::string result(std::string_view time, char winner, int moves) {
    const std::string count = " " + std::to_string(moves) + " Z\xFCgen";
    switch (winner) {
        case 'C':
            return timed(time, " - Spielende: \"Quarlik.exe\" gewinnt nach" + count + "\"");
        case 'M':
            return timed(time, " - Spielende: Spieler gewinnt nach" + count);
        default:
            return timed(time, " - Spielende: Remis nach" + count + "\"");
    }
}

inline std::vector<std::string> newGame(std::string_view time) {
    return {std::string(15, ' ') + "--------", timed(time, " - Neues Spiel")};
}

inline std::vector<std::string> goodMove(std::string_view time) {
    return {timed(time, " - Guter Zug"), std::string(26, ' ') + std::string(41, 'o') + "C"};
}

inline std::vector<std::string> end() {
    return {std::string(15, ' ') + "Programmende", ""};
}

inline void appendTo(std::vector<std::string>& lines, const std::string& line) {
    lines.push_back(line);
}
inline void appendTo(std::vector<std::string>& lines, const std::vector<std::string>& more) {
    lines.insert(lines.end(), more.begin(), more.end());
}

// Lines and groups of lines, one after the other.
template <typename... Parts>
std::vector<std::string> lines(const Parts&... parts) {
    std::vector<std::string> all;
    (appendTo(all, parts), ...);
    return all;
}

// The lines, each followed by the line end.
inline std::string joined(const std::vector<std::string>& lines,
                          std::string_view lineEnd = "\r\n") {
    std::string text;
    for (const std::string& line : lines) text += line + std::string(lineEnd);
    return text;
}

// A log of 40 games against the computer on 1.3.2026, each of two moves; the computer won 6 of the
// first 20 and 14 of the last 20. It ends as "C I A O" leaves it.
inline std::string learningLog() {
    std::vector<std::string> log =
        lines(header("1.3.2026"), start("20:00:00", "1.3.2026"), switchesOn("20:00:00"));
    for (int game = 0; game < 40; ++game) {
        const auto at = [game](int second) {
            char time[16];
            std::snprintf(time, sizeof time, "20:%02d:%02d", game, second);
            return std::string(time);
        };
        if (game > 0) appendTo(log, newGame(at(0)));
        const bool won = game < 20 ? game < 6 : game < 34;
        appendTo(log,
                 lines(move(at(10), 'M'), move(at(20), 'C'), result(at(30), won ? 'C' : 'M', 2)));
    }
    appendTo(log, end());
    return joined(log);
}

}  // namespace steinfall::logLines

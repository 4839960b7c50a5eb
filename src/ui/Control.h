#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "memory/Result.h"

namespace steinfall {

// Every element of the one window the game has: the window itself, the board surface and its
// 20 controls. Controls keep their inherited names, by kind and number, as the game's files and
// its log know them; what each one is:
enum class Control {
    Form1,     // the window; its caption is the title
    Bild1,     // the board's drawing surface
    Command1,  // "C I A O": ends the game
    Command2,  // column buttons "0" to "6": Command2 drops into column 0, Command8 into column 6
    Command3,
    Command4,
    Command5,
    Command6,
    Command7,
    Command8,
    Command9,  // "Neustart": the next game
    Label1,    // the turn label: "Spieler", or "Computer", which makes the computer's move
    Label2,    // result: the computer wins
    Label3,    // result: the player wins
    Label4,    // result: a draw
    Label5,    // "2.Spieler", above Check1
    Label6,    // "Computer: nächsten Zug", above Check2
    Label7,    // "Guter Zug": rewards the computer's last move
    Label8,    // "Muster erkennen", above Check3
    Check1,    // switch: a second person may move for the computer
    Check2,    // switch: the computer's move is computed ("berechnen") or rolled ("würfeln")
    Check3,    // switch: the traps of Testbilder.txt ("Muster erkennen")
};

inline constexpr int controlCount = static_cast<int>(Control::Check3) + 1;

enum class ControlKind { Window, Surface, PushButton, Label, CheckBox };

// The column buttons Command2 to Command8 drop into columns 0 to 6.
inline constexpr std::array<Control, 7> columnButtons = {
    Control::Command2, Control::Command3, Control::Command4, Control::Command5,
    Control::Command6, Control::Command7, Control::Command8,
};

// A click on one of the labels Label2 to Label4 declares the game's result.
struct ResultLabel {
    Result result;
    Control label;
    const char* caption;  // two lines, joined by a line feed and a carriage return
};
inline constexpr std::array<ResultLabel, 3> resultLabels = {{
    {Result::ComputerWins, Control::Label2, "Computer\n\rgewinnt"},
    {Result::HumanWins, Control::Label3, "Spieler\n\rgewinnt"},
    {Result::Draw, Control::Label4, "unent-\n\rschieden"},
}};

ControlKind kindOf(Control control);
std::string_view nameOf(Control control);

// Column 0 to 6 of a column button, or -1 for any other control.
int columnOf(Control control);

// The result a click on the control declares, or nothing for any other control.
std::optional<Result> resultOf(Control control);
Control labelOf(Result result);

}  // namespace steinfall

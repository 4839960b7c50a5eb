#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "memory/Result.h"

namespace steinfall {

// Every element of the one window the game has: the window itself, the board surface and its
// 20 controls. Controls are named by kind and number, as the game's own texts know them.
enum class Control {
    Form1,
    Bild1,
    Command1,
    Command2,
    Command3,
    Command4,
    Command5,
    Command6,
    Command7,
    Command8,
    Command9,
    Label1,
    Label2,
    Label3,
    Label4,
    Label5,
    Label6,
    Label7,
    Label8,
    Check1,
    Check2,
    Check3,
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

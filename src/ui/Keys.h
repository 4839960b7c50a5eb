#pragma once

#include <array>
#include <optional>

#include "ui/Control.h"

namespace steinfall {

// Tab follows the window from the board and its column buttons down the right-hand column.
inline constexpr std::array tabOrder = {
    Control::Bild1,    Control::Command2, Control::Command3, Control::Command4, Control::Command5,
    Control::Command6, Control::Command7, Control::Command8, Control::Label1,   Control::Label7,
    Control::Check1,   Control::Check2,   Control::Check3,   Control::Label3,   Control::Label4,
    Control::Label2,   Control::Command9, Control::Command1,
};

// A key as the window sees it: held with no modifier but the keypad's, and whether it repeats
// because it is held down.
struct KeyPress {
    char character;  // '0' for the key 0 of either the main block or the keypad
    bool plain;
    bool repeated;
};

// The column button a key presses wherever the focus is: the digits 0 to 6, once per press.
std::optional<Control> columnButtonOfKey(KeyPress key);

// Space and Enter press the focused button, label or check box once per press.
bool pressesFocusedControl(KeyPress key);

}  // namespace steinfall

#pragma once

#include <string>
#include <string_view>

#include "ui/Control.h"

namespace steinfall {

// What a screen reader calls a control that reacts to a click, and the board: a name unique in
// the window that says what it does ("Spalte 3", "Spieler gewinnt"). Empty for the window and the
// labels that only explain a switch; those keep their caption as their name.
std::string accessibleNameOf(Control control);

// Whether a label reacts to a click: such labels are buttons to the keyboard and screen readers.
bool isPressableLabel(Control control);

// What a screen reader adds to the name where the caption tells the game's state, such as who is
// on turn or how a switch is set; empty where the name says it all. Line breaks read as spaces.
std::string accessibleDescriptionOf(Control control, std::string_view caption);

}  // namespace steinfall

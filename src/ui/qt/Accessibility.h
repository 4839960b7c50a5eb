#pragma once

#include <QString>

#include "ui/Control.h"

namespace steinfall {

// What a screen reader calls a control that reacts to a click, and the board: a name unique in
// the window that says what it does ("Spalte 3", "Spieler gewinnt"). Empty for the window and the
// labels that only explain a switch; those keep their caption as their name.
QString accessibleNameOf(Control control);

// What a screen reader adds to the name where the caption tells the game's state, such as who is
// on turn or how a switch is set; empty where the name says it all.
QString accessibleDescriptionOf(Control control, const QString& caption);

// How a screen reader sees the game's own widgets: the window as a window named by its title, a
// pressable label as a button with a press action, the board as a picture described in words,
// the announcer as a notification.
// Qt asks for these before its own views; installing twice does no harm.
void installAccessibility();

}  // namespace steinfall

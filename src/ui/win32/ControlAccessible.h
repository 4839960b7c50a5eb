#pragma once

#include <string>

#include "ui/Control.h"
#include <windows.h>

namespace steinfall {

// What the window tells a screen reader about its controls beyond what the system knows.
class AccessibleControls {
public:
    virtual ~AccessibleControls() = default;
    // The game's state in words where the caption tells it: who is on turn, how a switch is set,
    // the position on the board.
    virtual std::string accessibleDescription(Control control) const = 0;
    virtual int checkState(Control checkBox) const = 0;
    // Presses the control as a click does; false where it takes no click.
    virtual bool press(Control control) = 0;
};

// The answer to WM_GETOBJECT for a control's client area: the system's own view of the control
// with the game's name, description, role and default action, so that a screen reader names a
// clickable label a button and can press it. The controls' answers end with their window.
LRESULT accessibleObjectOf(HWND window, WPARAM flags, Control control,
                           AccessibleControls& controls);

}  // namespace steinfall

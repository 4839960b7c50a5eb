#pragma once

#include <string>

#include <windows.h>

namespace steinfall {

// Shows the help text in the game's font in a modal window centred on its owner until Escape or
// "Schließen" closes it.
// Read-only, yet the keyboard moves a cursor through the text, so a screen reader can read it
// line by line.
void showHelpWindow(HWND owner, const std::wstring& text, int dotsPerInch);

}  // namespace steinfall

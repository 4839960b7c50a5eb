#pragma once

#include <windows.h>

namespace steinfall {

// A window moved onto a screen of another scale (WM_DPICHANGED) goes to the place Windows
// proposes and keeps its size for now; the answer is the new screen's dots per inch, at which
// the window then lays itself out.
int takeProposedPlace(HWND window, WPARAM wParam, LPARAM lParam);

}  // namespace steinfall

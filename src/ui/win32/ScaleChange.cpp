/*
 * Answers WM_DPICHANGED by moving the window to the proposed corner only.
 */
#include "ui/win32/ScaleChange.h"

namespace steinfall {

int takeProposedPlace(HWND window, WPARAM wParam, LPARAM lParam) {
    const RECT& proposed = *reinterpret_cast<const RECT*>(lParam);
    SetWindowPos(window, nullptr, proposed.left, proposed.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The high word carries the new vertical dots per inch.
    return HIWORD(wParam);
}

}  // namespace steinfall

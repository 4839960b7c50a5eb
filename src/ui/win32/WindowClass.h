#pragma once

#include <windows.h>

namespace steinfall {

// Registers a window class of this program with the arrow cursor. Registering a name again
// changes nothing.
void registerWindowClass(const wchar_t* name, WNDPROC procedure, HBRUSH background = nullptr);

}  // namespace steinfall

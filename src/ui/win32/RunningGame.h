#pragma once

#include "platform/FileStatus.h"
#include <windows.h>

namespace steinfall {

// The class of the game's window, by which the installer and the uninstaller find a running game.
inline constexpr wchar_t gameWindowClass[] = L"SteinfallForm";

// The game's window carries the identity of the folder it plays in, so that a second start there
// finds it. The marks go with the window.
void markGameFolder(HWND form, const FileIdentity& folder);
void unmarkGameFolder(HWND form);

// Brings the window of the game that plays in this folder to the front; false where none does.
bool bringGameToFront(const FileIdentity& folder);

}  // namespace steinfall

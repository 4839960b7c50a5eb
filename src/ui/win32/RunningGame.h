#pragma once

#include <string>

#include <windows.h>

namespace steinfall {

// The class of the game's window, by which the installer and the uninstaller find a running game.
inline constexpr wchar_t gameWindowClass[] = L"SteinfallForm";

// The game's window carries the identity of the folder it plays in, so that a second start there
// finds it. The mark goes before the window does.
void markGameFolder(HWND form, const std::string& folderIdentity);
void unmarkGameFolder(HWND form, const std::string& folderIdentity);

// Brings the window of the game that plays in this folder to the front; false where none does.
bool bringGameToFront(const std::string& folderIdentity);

}  // namespace steinfall

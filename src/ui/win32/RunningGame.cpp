/*
 * Marks the game's window with a property named after its folder, and finds a running game by
 * walking the top-level windows of the game's class for that mark. The first marked window found
 * is restored if minimised and brought to the front.
 */
#include "ui/win32/RunningGame.h"

#include "platform/windows/Wide.h"

namespace steinfall {

namespace {
// A window property named after the folder: a window carries it or not.
std::wstring markOf(const std::string& folderIdentity) {
    return L"SteinfallFolder " + wideOf(folderIdentity);
}
}  // namespace

void markGameFolder(HWND form, const std::string& folderIdentity) {
    SetPropW(form, markOf(folderIdentity).c_str(), form);
}

void unmarkGameFolder(HWND form, const std::string& folderIdentity) {
    RemovePropW(form, markOf(folderIdentity).c_str());
}

bool bringGameToFront(const std::string& folderIdentity) {
    const std::wstring mark = markOf(folderIdentity);
    for (HWND form = FindWindowExW(nullptr, nullptr, gameWindowClass, nullptr); form != nullptr;
         form = FindWindowExW(nullptr, form, gameWindowClass, nullptr)) {
        // Any non-null value counts, and markGameFolder stores the window's own handle there.
        if (GetPropW(form, mark.c_str()) == nullptr) continue;
        if (IsIconic(form)) ShowWindow(form, SW_RESTORE);
        SetForegroundWindow(form);
        return true;
    }
    return false;
}

}  // namespace steinfall

#include "ui/win32/RunningGame.h"

namespace steinfall {

namespace {
constexpr wchar_t volumeMark[] = L"SteinfallFolderVolume";
constexpr wchar_t indexMark[] = L"SteinfallFolderIndex";

HANDLE markOf(std::uint64_t number) {
    return reinterpret_cast<HANDLE>(static_cast<std::uintptr_t>(number));
}

bool playsIn(HWND form, const FileIdentity& folder) {
    return GetPropW(form, volumeMark) == markOf(folder.volume()) &&
           GetPropW(form, indexMark) == markOf(folder.index());
}
}  // namespace

void markGameFolder(HWND form, const FileIdentity& folder) {
    SetPropW(form, volumeMark, markOf(folder.volume()));
    SetPropW(form, indexMark, markOf(folder.index()));
}

void unmarkGameFolder(HWND form) {
    RemovePropW(form, volumeMark);
    RemovePropW(form, indexMark);
}

bool bringGameToFront(const FileIdentity& folder) {
    for (HWND form = FindWindowExW(nullptr, nullptr, gameWindowClass, nullptr); form != nullptr;
         form = FindWindowExW(nullptr, form, gameWindowClass, nullptr)) {
        if (!playsIn(form, folder)) continue;
        if (IsIconic(form)) ShowWindow(form, SW_RESTORE);
        SetForegroundWindow(form);
        return true;
    }
    return false;
}

}  // namespace steinfall

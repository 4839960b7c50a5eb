/*
 * Shows the help text in its own window and runs a modal message loop until the help is closed.
 * showHelpWindow creates the window with a name label, a read-only edit and a close button, and
 * stores a HelpState from its own stack in GWLP_USERDATA. It then disables the owner and loops
 * until the close button, Escape, WM_CLOSE or a quit message sets done. The window procedure lays
 * out the controls on resize, and swaps in a new font and size on a change of scale. Afterwards
 * the owner is enabled and the user data cleared before the window is destroyed.
 */
#include "ui/win32/HelpWindow.h"

#include <algorithm>

#include "platform/windows/Wide.h"
#include "ui/WindowTexts.h"
#include "ui/win32/DialogLayout.h"
#include "ui/win32/GameFont.h"
#include "ui/win32/WindowClass.h"

namespace steinfall {

namespace {
constexpr wchar_t helpClass[] = L"SteinfallHelp";
// Apart from IDOK and IDCANCEL, so that the text's notifications close nothing.
constexpr int textId = 100;
// The help's size in pixels at 96 dots per inch.
constexpr SIZE helpSize{640, 520};

// font is null until useFont creates the first one; done ends the loop in showHelpWindow.
struct HelpState {
    int dotsPerInch;
    HFONT font;
    HWND name = nullptr, text = nullptr, close = nullptr;
    bool done = false;
};

// Converts pixels at 96 dots per inch to this window's: 8 at 144 dots per inch becomes 12.
int scaled(int pixels, const HelpState& state) {
    return MulDiv(pixels, state.dotsPerInch, 96);
}

// The text fills the window above the button; its name stands above it, for a screen reader.
void layOut(HWND window, const HelpState& state) {
    // At 96 dots per inch the gap is 8 and the name 16 tall, so the text starts at 32. In a client
    // area 600 tall the text is 600 - 32 - 16 - 26 = 526 tall, and the button's top is 600 - 8 -
    // 26 = 566.
    RECT client{};
    GetClientRect(window, &client);
    const int gap = scaled(dialogMargin, state);
    const int buttonWidth = scaled(dialogButtonSize.cx, state),
              buttonHeight = scaled(dialogButtonSize.cy, state);
    const int nameHeight = scaled(16, state);
    MoveWindow(state.name, gap, gap, client.right - 2 * gap, nameHeight, TRUE);
    const int textTop = 2 * gap + nameHeight;
    MoveWindow(state.text, gap, textTop, client.right - 2 * gap,
               client.bottom - textTop - 2 * gap - buttonHeight, TRUE);
    MoveWindow(state.close, client.right - gap - buttonWidth, client.bottom - gap - buttonHeight,
               buttonWidth, buttonHeight, TRUE);
}

// The game's font at the help's dots per inch, for the window and every control in it.
void useFont(HWND window, HelpState& state) {
    // The new font reaches every control before the old one is deleted, so no control keeps a
    // deleted font; on the first call the old one is null.
    HFONT previous = state.font;
    state.font = createGameFont(state.dotsPerInch);
    for (HWND control : {state.name, state.text, state.close}) {
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(state.font), TRUE);
    }
    DeleteObject(previous);
    layOut(window, state);
}

LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* state = reinterpret_cast<HelpState*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (state != nullptr) {
        switch (message) {
            case WM_SIZE:
                layOut(window, *state);
                return 0;
            case WM_GETFONT:
                // Answers with the current game font, the one every control was given.
                return reinterpret_cast<LRESULT>(state->font);
            // Moved onto a screen of another scale, it takes the size Windows proposes.
            case WM_DPICHANGED: {
                // lParam carries the suggested window rectangle and HIWORD(wParam) the new dots
                // per inch. The font is remade after the move, and useFont then lays out for the
                // new client area.
                const RECT& proposed = *reinterpret_cast<const RECT*>(lParam);
                state->dotsPerInch = HIWORD(wParam);
                SetWindowPos(window, nullptr, proposed.left, proposed.top,
                             proposed.right - proposed.left, proposed.bottom - proposed.top,
                             SWP_NOZORDER | SWP_NOACTIVATE);
                useFont(window, *state);
                return 0;
            }
            case WM_COMMAND:
                // Only the close button's IDOK, or IDCANCEL, ends the help; the edit's
                // notifications carry textId and are ignored.
                if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) state->done = true;
                return 0;
            case WM_CLOSE:
                // Closing only marks done; showHelpWindow destroys the window after its loop.
                state->done = true;
                return 0;
            default:
                break;
        }
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// A visible child of the given class, caption, extra styles and control id, created at zero size
// for layOut to place.
HWND child(HWND parent, const wchar_t* kind, const std::wstring& text, DWORD style, int id) {
    return CreateWindowExW(0, kind, text.c_str(), WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                           GetModuleHandleW(nullptr), nullptr);
}

// Centred on the game's window, yet wholly on the screen the game is on where it fits there.
POINT centredOn(HWND owner, SIZE size) {
    RECT game{};
    GetWindowRect(owner, &game);
    MONITORINFO screen{};
    screen.cbSize = sizeof screen;
    GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST), &screen);
    const RECT& work = screen.rcWork;
    const auto fitted = [](LONG wanted, LONG size, LONG low, LONG high) {
        // Clamps wanted so the far edge stays at or before high, then raises it to low, so a
        // window larger than the work area starts at its near edge. A wanted left of 1800 for a
        // width of 640 on a work area from 0 to 1920 becomes min(1800, 1280) = 1280.
        return std::max(low, std::min(wanted, high - size));
    };
    return {fitted((game.left + game.right - size.cx) / 2, size.cx, work.left, work.right),
            fitted((game.top + game.bottom - size.cy) / 2, size.cy, work.top, work.bottom)};
}
}  // namespace

void showHelpWindow(HWND owner, const std::wstring& text, int dotsPerInch) {
    registerWindowClass(helpClass, procedure, GetSysColorBrush(COLOR_BTNFACE));
    // No font yet: useFont creates it once the controls exist.
    HelpState state{dotsPerInch, nullptr};
    const SIZE size{scaled(helpSize.cx, state), scaled(helpSize.cy, state)};
    const POINT place = centredOn(owner, size);
    HWND window =
        CreateWindowExW(WS_EX_DLGMODALFRAME, helpClass, wideOf(helpTitle).c_str(),
                        WS_OVERLAPPEDWINDOW & ~(WS_MINIMIZEBOX | WS_MAXIMIZEBOX), place.x, place.y,
                        size.cx, size.cy, owner, nullptr, GetModuleHandleW(nullptr), nullptr);
    state.name = child(window, L"STATIC", wideOf(helpTextName), 0, 0);
    state.text = child(
        window, L"EDIT", text,
        WS_BORDER | WS_VSCROLL | WS_TABSTOP | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL, textId);
    state.close =
        child(window, L"BUTTON", wideOf(helpCloseCaption), WS_TABSTOP | BS_DEFPUSHBUTTON, IDOK);
    // The state is attached only after the children exist, so messages during creation take the
    // default path.
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&state));
    useFont(window, state);

    // Disabling the owner makes the help modal to the game. The owner is enabled again before the
    // help is destroyed, so activation can return to it.
    EnableWindow(owner, FALSE);
    ShowWindow(window, SW_SHOW);
    SetFocus(state.text);
    MSG message{};
    while (!state.done) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        // GetMessageW returns -1 on an error, which ends the help without posting a quit.
        if (got <= 0) {
            // The program's end asked for during the help reaches the main loop after it.
            if (got == 0) PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        // Escape is caught before IsDialogMessageW, so it closes the help wherever the focus is,
        // the edit control included.
        if (message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE) {
            state.done = true;
            continue;
        }
        // IsDialogMessageW gives Tab between the edit and the button, and Enter to the default
        // button.
        if (IsDialogMessageW(window, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    EnableWindow(owner, TRUE);
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    DestroyWindow(window);
    DeleteObject(state.font);
    // Activation goes back to the game, now that its window is enabled again.
    SetActiveWindow(owner);
}

}  // namespace steinfall

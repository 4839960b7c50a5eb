#include "ui/win32/Win32Window.h"

#include <commctrl.h>
#include <objidl.h>
#include <gdiplus.h>
#include <oleacc.h>

#include <algorithm>
#include <cassert>
#include <utility>
#include <vector>

#include "platform/windows/Wide.h"
#include "ui/AccessibleNames.h"
#include "ui/Bilanz.h"
#include "ui/Captions.h"
#include "ui/Keys.h"
#include "ui/Layout.h"
#include "ui/ScreenFit.h"
#include "ui/Twips.h"
#include "ui/WindowTexts.h"
#include "ui/win32/Announcer.h"
#include "ui/win32/BilanzWindow.h"
#include "ui/win32/BoardSurface.h"
#include "ui/win32/DialogLayout.h"
#include "ui/win32/GameFont.h"
#include "ui/win32/GameIcon.h"
#include "ui/win32/GdiplusColour.h"
#include "ui/win32/HelpWindow.h"
#include "ui/win32/RunningGame.h"
#include "ui/win32/ScaleChange.h"
#include "ui/win32/WindowClass.h"

namespace steinfall {

namespace {
// A fixed window whose title bar holds the title alone: no window menu, no box to close,
// minimise or maximise it. "C I A O" is the way out; Alt+F4 and the task bar's "close" still ask,
// and are refused with the reason.
constexpr DWORD formStyle = WS_OVERLAPPED | WS_CAPTION | WS_CLIPCHILDREN;
constexpr int firstControlId = 100;
// Posted on activation, so the news follows what a screen reader says of the window and of the
// control that takes the focus.
constexpr UINT tellNewsMessage = WM_APP;
// The focus frame of a label lies this far inside it.
constexpr int focusInsetPixels = 2;

int controlIdOf(Control control) {
    return firstControlId + static_cast<int>(control);
}

int screenDotsPerInch() {
    HDC screen = GetDC(nullptr);
    const int dotsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dotsPerInch;
}

// The available areas of every screen, in pixels.
std::vector<ScreenRect> workAreas() {
    std::vector<ScreenRect> areas;
    EnumDisplayMonitors(
        nullptr, nullptr,
        [](HMONITOR monitor, HDC, LPRECT, LPARAM found) -> BOOL {
            MONITORINFO info{};
            info.cbSize = sizeof info;
            if (GetMonitorInfoW(monitor, &info)) {
                const RECT& work = info.rcWork;
                reinterpret_cast<std::vector<ScreenRect>*>(found)->push_back(
                    {work.left, work.top, work.right, work.bottom});
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&areas));
    return areas;
}

// A key as every window sees it; keys the window does not react to read as a zero character.
KeyPress keyPressOf(const MSG& message) {
    const WPARAM key = message.wParam;
    char character = 0;
    // The codes of digits and letters are their ASCII codes, a letter's the capital's.
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z'))
        character = static_cast<char>(key);
    if (key >= VK_NUMPAD0 && key <= VK_NUMPAD9)
        character = static_cast<char>('0' + (key - VK_NUMPAD0));
    if (key == VK_RETURN) character = '\r';
    const bool plain =
        GetKeyState(VK_SHIFT) >= 0 && GetKeyState(VK_CONTROL) >= 0 && GetKeyState(VK_MENU) >= 0;
    const bool repeated = (message.lParam & (1 << 30)) != 0;
    return {character, plain, repeated};
}

// Sharp text and controls at every scale: the window measures itself in the screen's own pixels.
// This holds for the whole program and must come before its first window.
void becomeAwareOfDotsPerInch() {
    using SetContext = BOOL(WINAPI*)(DPI_AWARENESS_CONTEXT);
    const auto setContext = reinterpret_cast<SetContext>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"user32.dll"), "SetProcessDpiAwarenessContext")));
    if (setContext == nullptr || !setContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2)) {
        SetProcessDPIAware();
    }
}

}  // namespace

Win32Window::Win32Window() {
    becomeAwareOfDotsPerInch();
    positionDotsPerInch_ = screenDotsPerInch();
    dotsPerInch_ = positionDotsPerInch_;
    Gdiplus::GdiplusStartupInput startup;
    Gdiplus::GdiplusStartup(&graphics_, &startup, nullptr);
    createForm();
    createControls();
    setCaption(Control::Form1, std::string(initialTitle));
    setBackColour(Control::Form1, Colour::WindowBackground);
    setTextColour(Control::Form1, Colour::WindowText);
}

Win32Window::~Win32Window() {
    bilanz_.reset();
    if (form_ != nullptr) DestroyWindow(form_);
    surface_.reset();
    for (const auto& [colour, brush] : brushes_) DeleteObject(brush);
    for (HICON icon : icons_) DestroyIcon(icon);
    DeleteObject(font_);
    Gdiplus::GdiplusShutdown(graphics_);
}

void Win32Window::createForm() {
    registerWindowClass(gameWindowClass, formProcedure);
    form_ = CreateWindowExW(0, gameWindowClass, L"", formStyle, CW_USEDEFAULT, CW_USEDEFAULT, 0, 0,
                            nullptr, nullptr, GetModuleHandleW(nullptr), this);
    windows_[indexOf(Control::Form1)] = form_;
    announcer_ = std::make_unique<Announcer>(form_);
}

void Win32Window::createControls() {
    for (const ControlLayout& layout : initialLayout) {
        const Control control = layout.control;
        HWND window = createControl(control);
        windows_[indexOf(control)] = window;
        SetWindowSubclass(window, controlProcedure, static_cast<UINT_PTR>(control),
                          reinterpret_cast<DWORD_PTR>(this));
        looks_[indexOf(control)].leftAligned = layout.alignment == Alignment::Left;
        setCaption(control, std::string(layout.caption));
        ShowWindow(window, layout.shown ? SW_SHOWNA : SW_HIDE);
        // Labels lie beneath everything else: the exit button covers "Guter Zug" where both
        // are shown.
        if (kindOf(control) == ControlKind::Label) {
            SetWindowPos(window, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        }
    }
    useDotsPerInch(dotsPerInch_);
}

HWND Win32Window::createControl(Control control) {
    const auto child = [&](const wchar_t* kind, DWORD style) {
        return CreateWindowExW(0, kind, L"", WS_CHILD | WS_CLIPSIBLINGS | style, 0, 0, 0, 0, form_,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(controlIdOf(control))),
                               GetModuleHandleW(nullptr), nullptr);
    };
    switch (kindOf(control)) {
        case ControlKind::Surface:
            surface_ = std::make_unique<BoardSurface>(form_, controlIdOf(control));
            return surface_->handle();
        case ControlKind::PushButton:
            return child(L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON);
        case ControlKind::Label:
            return isPressableLabel(control) ? child(L"BUTTON", WS_TABSTOP | BS_OWNERDRAW)
                                             : child(L"STATIC", SS_OWNERDRAW);
        case ControlKind::CheckBox:
            return child(L"BUTTON", WS_TABSTOP | BS_3STATE);
        case ControlKind::Window:
            break;
    }
    assert(false && "the window itself is no control of its own");
    return nullptr;
}

// Fonts, icons and places follow the dots per inch of the screen the window is on.
void Win32Window::useDotsPerInch(int dotsPerInch) {
    dotsPerInch_ = dotsPerInch;
    HFONT previous = font_;
    font_ = createGameFont(dotsPerInch);
    surface_->setDotsPerInch(dotsPerInch);
    for (HWND window : windows_)
        SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
    DeleteObject(previous);
    drawIcons();
    RECT frame{0, 0, pixelsAt(innerWidthTwips, dotsPerInch),
               pixelsAt(innerHeightTwips, dotsPerInch)};
    // The frame as the system draws it, at the window's own dots per inch.
    AdjustWindowRectExForDpi(&frame, formStyle, FALSE, 0, GetDpiForWindow(form_));
    SetWindowPos(form_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    for (const ControlLayout& layout : initialLayout) place(layout.control);
}

// The task bar's and the task switcher's icons, drawn anew for the sizes at these dots per inch.
void Win32Window::drawIcons() {
    const std::array<HICON, 2> previous = icons_;
    const UINT dotsPerInch = static_cast<UINT>(dotsPerInch_);
    icons_ = {createGameIcon(GetSystemMetricsForDpi(SM_CXICON, dotsPerInch)),
              createGameIcon(GetSystemMetricsForDpi(SM_CXSMICON, dotsPerInch))};
    SendMessageW(form_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icons_[0]));
    SendMessageW(form_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icons_[1]));
    if (bilanz_) bilanz_->takeIconsOf(form_);
    for (HICON icon : previous) DestroyIcon(icon);
}

void Win32Window::show() {
    describeBoard();
    ShowWindow(form_, SW_SHOW);
    UpdateWindow(form_);
}

void Win32Window::runMessageLoop() {
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) handleMessage(message);
}

void Win32Window::handleMessage(const MSG& message) {
    if (bilanz_ && bilanz_->takeMessage(message)) return;
    if (takeKey(message)) return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

bool Win32Window::takeKey(const MSG& message) {
    const bool ours = message.hwnd == form_ || IsChild(form_, message.hwnd);
    // Windows closes no window without a window menu on Alt+F4; the game says why it stays.
    if (message.message == WM_SYSKEYDOWN && message.wParam == VK_F4 && ours && !ended_) {
        explainClosing();
        return true;
    }
    if (message.message != WM_KEYDOWN || ended_ || !ours) return false;
    if (message.wParam == VK_TAB && GetKeyState(VK_CONTROL) >= 0) {
        return moveFocus(GetKeyState(VK_SHIFT) < 0);
    }
    if (message.wParam == VK_F1) {
        showHelp();
        return true;
    }
    if (message.wParam == VK_F2) {
        showBilanz();
        return true;
    }
    const KeyPress key = keyPressOf(message);
    if (const std::optional<Control> control = controlOfKey(key)) {
        press(*control);
        return true;
    }
    // Buttons and check boxes take Space themselves; Enter presses them too.
    const std::optional<Control> focused = controlOf(GetFocus());
    if (key.character == '\r' && focused && isPressable(*focused)) {
        if (pressesFocusedControl(key)) press(*focused);
        return true;
    }
    return false;
}

// Tab follows the order every window shares, past hidden and disabled controls, and shows the
// focus from then on.
bool Win32Window::moveFocus(bool backwards) {
    const int count = static_cast<int>(tabOrder.size());
    const std::optional<Control> focused = controlOf(GetFocus());
    const auto at = focused ? std::ranges::find(tabOrder, *focused) : tabOrder.end();
    int index =
        at == tabOrder.end() ? (backwards ? 0 : -1) : static_cast<int>(at - tabOrder.begin());
    for (int step = 0; step < count; ++step) {
        index = (index + (backwards ? count - 1 : 1)) % count;
        HWND candidate = handle(tabOrder[static_cast<std::size_t>(index)]);
        if (IsWindowVisible(candidate) && IsWindowEnabled(candidate)) {
            SendMessageW(form_, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
            SetFocus(candidate);
            return true;
        }
    }
    return true;
}

HWND Win32Window::announcer() const {
    return announcer_->handle();
}

std::optional<Control> Win32Window::controlOf(HWND window) const {
    if (window == nullptr || window == form_) return std::nullopt;
    const auto found = std::ranges::find(windows_, window);
    if (found == windows_.end()) return std::nullopt;
    return static_cast<Control>(found - windows_.begin());
}

LRESULT CALLBACK Win32Window::formProcedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
    }
    auto* self = reinterpret_cast<Win32Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr || self->form_ != window) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    if (message == WM_NCDESTROY) {
        unmarkGameFolder(window, self->folderIdentity_);
        self->windows_.fill(nullptr);
        self->form_ = nullptr;
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return self->handleFormMessage(message, wParam, lParam);
}

LRESULT Win32Window::handleFormMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND: {
            const std::optional<Control> control = controlOf(reinterpret_cast<HWND>(lParam));
            const WORD notification = HIWORD(wParam);
            // An owner-drawn button reports a quick second click as a double click.
            if (control && (notification == BN_CLICKED || notification == BN_DOUBLECLICKED)) {
                buttonClicked(*control);
            }
            return 0;
        }
        case WM_DRAWITEM:
            drawLabel(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
            return TRUE;
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN: {
            const std::optional<Control> control = controlOf(reinterpret_cast<HWND>(lParam));
            const Colour back = control ? backColourOf(*control) : backColourOf(Control::Form1);
            auto dc = reinterpret_cast<HDC>(wParam);
            SetBkColor(dc, colorRefOf(back));
            if (control) SetTextColor(dc, colorRefOf(looks_[indexOf(*control)].text));
            return reinterpret_cast<LRESULT>(brushOf(back));
        }
        case WM_ERASEBKGND: {
            RECT client{};
            GetClientRect(form_, &client);
            FillRect(reinterpret_cast<HDC>(wParam), &client, brushOf(backColourOf(Control::Form1)));
            return 1;
        }
        case WM_ACTIVATE:
            if (LOWORD(wParam) == WA_INACTIVE) {
                focusWhileInactive_ = GetFocus();
            } else {
                PostMessageW(form_, tellNewsMessage, 0, 0);
            }
            return DefWindowProcW(form_, message, wParam, lParam);
        case tellNewsMessage:
            tellNews();
            return 0;
        case WM_SETFOCUS:
            restoreFocus();
            return 0;
        case WM_CLOSE:
            if (!ended_) explainClosing();
            return 0;
        // The task bar's "close" asks so, where Windows offers it for a window without a menu.
        case WM_SYSCOMMAND:
            if ((wParam & 0xFFF0) == SC_CLOSE) {
                if (!ended_) explainClosing();
                return 0;
            }
            return DefWindowProcW(form_, message, wParam, lParam);
        // Moved onto a screen of another scale: the inner area keeps its size in twips.
        case WM_DPICHANGED:
            useDotsPerInch(takeProposedPlace(form_, wParam, lParam));
            return 0;
        // The game never holds up the end of the session; at its end it ends as "C I A O" does.
        case WM_QUERYENDSESSION:
            return TRUE;
        case WM_ENDSESSION:
            if (wParam && !ended_ && events_ != nullptr) events_->sessionEnding();
            return 0;
        case WM_DESTROY:
            if (ended_) PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcW(form_, message, wParam, lParam);
    }
}

// The window's focus comes back to the control that had it, or to the board.
void Win32Window::restoreFocus() {
    HWND target = focusWhileInactive_;
    if (!(IsChild(form_, target) && IsWindowVisible(target) && IsWindowEnabled(target))) {
        target = handle(Control::Bild1);
    }
    SetFocus(target);
}

LRESULT CALLBACK Win32Window::controlProcedure(HWND window, UINT message, WPARAM wParam,
                                               LPARAM lParam, UINT_PTR id, DWORD_PTR owner) {
    if (message == WM_GETOBJECT && static_cast<LONG>(lParam) == OBJID_CLIENT) {
        auto* self = reinterpret_cast<Win32Window*>(owner);
        return accessibleObjectOf(window, wParam, static_cast<Control>(id), *self);
    }
    if (message == WM_NCDESTROY) RemoveWindowSubclass(window, controlProcedure, id);
    return DefSubclassProc(window, message, wParam, lParam);
}

void Win32Window::buttonClicked(Control control) {
    if (kindOf(control) == ControlKind::CheckBox) {
        setCheckState(control, checkState(control) == 0 ? 1 : 0);
    } else {
        clicked(control);
    }
}

// A control that a press hides or disables hands the focus to the board, whose description
// then tells a screen reader the new position.
void Win32Window::clicked(Control control) {
    if (events_ == nullptr || ended_) return;
    HWND focused = GetFocus();
    events_->clicked(control);
    if (ended_) return;
    describeBoard();
    if (controlOf(focused) && !(IsWindowVisible(focused) && IsWindowEnabled(focused))) {
        SetFocus(handle(Control::Bild1));
    }
    tellNews();
}

void Win32Window::checkChanged(Control checkBox) {
    NotifyWinEvent(EVENT_OBJECT_STATECHANGE, handle(checkBox), OBJID_CLIENT, CHILDID_SELF);
    if (events_ == nullptr || ended_) return;
    events_->checkChanged(checkBox);
    tellNews();
}

// Held until the event that brought it is handled, any move of the focus included, and until the
// window is active: a screen reader hears nothing of a window before that.
void Win32Window::announce(const std::string& text) {
    news_ = text;
}

void Win32Window::tellNews() {
    if (news_.empty() || ended_ || GetActiveWindow() != form_) return;
    announcer_->say(std::exchange(news_, {}));
}

// Refused wherever a click would be: also while a box over the window (the help, the closing
// hint, a message) keeps it from taking clicks.
bool Win32Window::press(Control control) {
    HWND window = handle(control);
    if (ended_ || !IsWindowEnabled(form_) || explainingClosing_ || !isPressable(control) ||
        !isShown(control) || !IsWindowEnabled(window)) {
        return false;
    }
    buttonClicked(control);
    return true;
}

std::string Win32Window::accessibleDescription(Control control) const {
    if (control == Control::Bild1) return boardDescription_;
    return accessibleDescriptionOf(control, looks_[indexOf(control)].caption);
}

void Win32Window::describeBoard() {
    if (events_ == nullptr) return;
    boardDescription_ = events_->boardDescription();
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, handle(Control::Bild1), OBJID_CLIENT,
                   CHILDID_SELF);
}

// The key list first; the edit control breaks lines at a carriage return and a line feed only.
void Win32Window::showHelp() {
    if (events_ == nullptr) return;
    showHelpWindow(form_, editControlText(std::string(keysHelp()) + "\r\n" + events_->helpText()),
                   dotsPerInch_);
}

// One view at a time, beside the game's window: F2 while it is open brings it to the front.
void Win32Window::showBilanz() {
    if (events_ == nullptr) return;
    if (!bilanz_ || bilanz_->handle() == nullptr) {
        bilanz_ = std::make_unique<BilanzWindow>(form_, events_->readBilanz(), dotsPerInch_);
        RECT game{}, view{};
        GetWindowRect(form_, &game);
        GetWindowRect(bilanz_->handle(), &view);
        const ScreenPoint place = besidePosition(
            {game.left, game.top, game.right, game.bottom}, view.right - view.left,
            view.bottom - view.top, pixelsAt(besideGapTwips, dotsPerInch_), workAreas());
        SetWindowPos(bilanz_->handle(), nullptr, place.x, place.y, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        bilanz_->show();
    }
    SetActiveWindow(bilanz_->handle());
}

// One box at a time: it is modal, and a further request while it is open changes nothing.
void Win32Window::explainClosing() {
    if (explainingClosing_) return;
    explainingClosing_ = true;
    MessageBoxW(form_, wideOf(closingHint).c_str(), wideOf(messageTitle).c_str(),
                MB_OK | MB_ICONINFORMATION);
    explainingClosing_ = false;
}

// A label: its background, its caption in lines, greyed while disabled, and a dotted frame in the
// caption's colour while it has the focus.
void Win32Window::drawLabel(const DRAWITEMSTRUCT& item) {
    const std::optional<Control> control = controlOf(item.hwndItem);
    if (!control) return;
    const Looks& looks = looks_[indexOf(*control)];
    HDC dc = item.hDC;
    RECT area = item.rcItem;
    FillRect(dc, &area, brushOf(backColourOf(*control)));
    const bool enabled = IsWindowEnabled(item.hwndItem);
    const COLORREF text = colorRefOf(enabled ? looks.text : Colour::Grey);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, text);
    HGDIOBJ previousFont = SelectObject(dc, font_);
    const std::wstring caption = wideOf(withLineFeeds(looks.caption));
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &area,
              DT_WORDBREAK | DT_NOPREFIX | DT_TOP | (looks.leftAligned ? DT_LEFT : DT_CENTER));
    SelectObject(dc, previousFont);
    if (GetFocus() != item.hwndItem) return;
    const int inset = MulDiv(focusInsetPixels, dotsPerInch_, 96);
    HPEN pen = CreatePen(PS_DOT, 1, text);
    HGDIOBJ previousPen = SelectObject(dc, pen);
    HGDIOBJ previousBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    Rectangle(dc, area.left + inset, area.top + inset, area.right - inset, area.bottom - inset);
    SelectObject(dc, previousBrush);
    SelectObject(dc, previousPen);
    DeleteObject(pen);
}

HBRUSH Win32Window::brushOf(Colour colour) {
    auto [found, added] = brushes_.try_emplace(colour, nullptr);
    if (added) found->second = CreateSolidBrush(colorRefOf(colour));
    return found->second;
}

Colour Win32Window::backColourOf(Control control) const {
    const std::optional<Colour>& own = looks_[indexOf(control)].back;
    if (own) return *own;
    return looks_[indexOf(Control::Form1)].back.value_or(Colour::WindowBackground);
}

void Win32Window::setShown(Control control, bool shown) {
    ShowWindow(handle(control), shown ? SW_SHOWNA : SW_HIDE);
}

bool Win32Window::isShown(Control control) const {
    return (GetWindowLongPtrW(handle(control), GWL_STYLE) & WS_VISIBLE) != 0;
}

void Win32Window::setEnabled(Control control, bool enabled) {
    EnableWindow(handle(control), enabled);
    InvalidateRect(handle(control), nullptr, TRUE);
}

void Win32Window::setCaption(Control control, const std::string& caption) {
    looks_[indexOf(control)].caption = caption;
    SetWindowTextW(handle(control), wideOf(caption).c_str());
    InvalidateRect(handle(control), nullptr, TRUE);
}

void Win32Window::setBackColour(Control control, Colour colour) {
    looks_[indexOf(control)].back = colour;
    if (control == Control::Bild1) surface().setBackground(colour);
    InvalidateRect(handle(control), nullptr, TRUE);
}

void Win32Window::setTextColour(Control control, Colour colour) {
    looks_[indexOf(control)].text = colour;
    InvalidateRect(handle(control), nullptr, TRUE);
}

// The window keeps its fixed size; its place on the screen is set through setPosition.
void Win32Window::place(Control control) {
    if (control == Control::Form1) return;
    const PixelBox box = placements().pixelsAt(control, dotsPerInch_);
    MoveWindow(handle(control), box.left, box.top, box.width, box.height, TRUE);
}

// Screen places are pixels of the whole desktop, whatever the scale of the screen they lie on;
// they count in twips at the main screen's scale, so a stored place is the same place after a
// move between screens of different scales.
std::optional<ScreenPosition> Win32Window::position() const {
    RECT frame{};
    GetWindowRect(form_, &frame);
    return ScreenPosition{twipsAt(frame.left, positionDotsPerInch_),
                          twipsAt(frame.top, positionDotsPerInch_)};
}

// A stored place where the window, frame included, would not lie wholly on one screen's work
// area, say from a screen since removed, moves onto the screen it overlaps most.
void Win32Window::setPosition(ScreenPosition position) {
    RECT frame{};
    GetWindowRect(form_, &frame);
    const ScreenPoint wanted{pixelsAt(position.left, positionDotsPerInch_),
                             pixelsAt(position.top, positionDotsPerInch_)};
    const ScreenPoint fitted =
        fittedPosition(wanted, frame.right - frame.left, frame.bottom - frame.top, workAreas());
    SetWindowPos(form_, nullptr, fitted.x, fitted.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int Win32Window::checkState(Control checkBox) const {
    return static_cast<int>(SendMessageW(handle(checkBox), BM_GETCHECK, 0, 0));
}

// The check box's states are the game's 0, 1 and 2. A change of state, and only a change, runs
// the game's change handler before this returns, as after a click.
void Win32Window::setCheckState(Control checkBox, int state) {
    assert(state >= 0 && state <= 2);
    if (state == checkState(checkBox)) return;
    SendMessageW(handle(checkBox), BM_SETCHECK, static_cast<WPARAM>(state), 0);
    checkChanged(checkBox);
}

void Win32Window::clearSurface() {
    surface().clear();
}

void Win32Window::drawFilledBox(int left, int top, int right, int bottom, Colour colour) {
    surface().drawFilledBox(left, top, right, bottom, colour);
}

void Win32Window::drawCircle(int centreX, int centreY, int radius, Colour outline) {
    surface().drawCircle(centreX, centreY, radius, outline);
}

void Win32Window::showError(const std::string& message) {
    HWND owner = IsWindowVisible(form_) ? form_ : nullptr;
    MessageBoxW(owner, wideOf(message).c_str(), wideOf(messageTitle).c_str(),
                MB_OK | MB_ICONWARNING);
}

// Destroying the window ends the message loop. During start-up the loop has not begun, and main
// asks ended() before starting it.
void Win32Window::endProgram() {
    ended_ = true;
    bilanz_.reset();
    DestroyWindow(form_);
}

void Win32Window::answerLaterStartsIn(const std::string& folderIdentity) {
    folderIdentity_ = folderIdentity;
    markGameFolder(form_, folderIdentity);
}

bool Win32Window::bringToFrontGameIn(const std::string& folderIdentity) {
    return bringGameToFront(folderIdentity);
}

}  // namespace steinfall

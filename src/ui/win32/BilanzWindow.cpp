/*
 * Builds the record view's window and its children, then reads the record through a BilanzReading
 * in timed turns driven by a timer. When the last step is done it fills in the figures, the curve
 * and the sentence and drops the reading. The static procedure ties the window handle to its
 * BilanzWindow through the window's user data, so each message reaches handleMessage. Sizes are
 * given at 96 dots per inch and scaled for the current screen, and a change of scale rebuilds the
 * font and lays the view out again. close ends the reading, destroys the window and gives
 * activation back to the owner.
 */
#include "ui/win32/BilanzWindow.h"

#include <commctrl.h>

#include <string>

#include "ui/Bilanz.h"
#include "ui/BilanzTexts.h"
#include "ui/LearningCurve.h"
#include "ui/WindowTexts.h"
#include "platform/windows/Wide.h"
#include "ui/win32/DialogLayout.h"
#include "ui/win32/DrawingView.h"
#include "ui/win32/GameFont.h"
#include "ui/win32/ScaleChange.h"
#include "ui/win32/WindowClass.h"

namespace steinfall {

namespace {
constexpr wchar_t bilanzClass[] = L"SteinfallBilanz";
constexpr UINT_PTR readingTimer = 1;
// This is the progress bar's range. The reading's progress is multiplied by it, so a progress of
// 0.25 gives position 250.
constexpr int progressSteps = 1000;
// Places and sizes in pixels at 96 dots per inch.
constexpr int nameHeight = 16;
constexpr int figuresHeight = 230;
constexpr int sentenceHeight = 34;
}  // namespace

// The window is created hidden with size zero. layOut sizes it and show displays it. Passing this
// as creation data lets the procedure bind the object before CreateWindowExW returns.
BilanzWindow::BilanzWindow(HWND owner, std::unique_ptr<BilanzReading> reading, int dotsPerInch)
    : reading_(std::move(reading)), dotsPerInch_(dotsPerInch) {
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&controls);
    registerWindowClass(bilanzClass, procedure, GetSysColorBrush(COLOR_BTNFACE));
    window_ = CreateWindowExW(0, bilanzClass, wideOf(bilanzTitle).c_str(),
                              WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, CW_USEDEFAULT, CW_USEDEFAULT,
                              0, 0, owner, nullptr, GetModuleHandleW(nullptr), this);
    takeIconsOf(owner);
    // A screen reader names the figures after the label just before them.
    figuresName_ = child(L"STATIC", wideOf(bilanzFiguresName).c_str(), 0);
    // The figures box shows the reading text until showBilanz replaces it.
    figures_ = child(L"EDIT", wideOf(bilanzReadingText).c_str(),
                     WS_BORDER | WS_VSCROLL | WS_TABSTOP | ES_MULTILINE | ES_READONLY);
    curve_ = std::make_unique<DrawingView>(window_, dotsPerInch_);
    // The curve starts from an empty list of games and gets the real ones in showBilanz.
    curve_->setDrawing(learningCurveDrawing({}));
    SetWindowTextW(curve_->handle(), wideOf(learningCurveName).c_str());
    sentence_ = child(L"EDIT", L"", WS_TABSTOP | ES_MULTILINE | ES_READONLY);
    progress_ = child(PROGRESS_CLASSW, L"", 0);
    SendMessageW(progress_, PBM_SETRANGE32, 0, progressSteps);
    // The bar stays hidden until readOn finds that the reading has run longer than
    // bilanzProgressAfter.
    ShowWindow(progress_, SW_HIDE);
    close_ =
        child(L"BUTTON", wideOf(helpCloseCaption).c_str(), WS_TABSTOP | BS_DEFPUSHBUTTON, IDOK);
    // The font and the layout need every child to exist first.
    useDotsPerInch(dotsPerInch_);
    // The timer repeats until showBilanz kills it.
    SetTimer(window_, readingTimer, USER_TIMER_MINIMUM, nullptr);
}

void BilanzWindow::takeIconsOf(HWND owner) {
    if (window_ == nullptr) return;
    for (const WPARAM size : {ICON_BIG, ICON_SMALL}) {
        SendMessageW(window_, WM_SETICON, size, SendMessageW(owner, WM_GETICON, size, 0));
    }
}

void BilanzWindow::show() {
    ShowWindow(window_, SW_SHOW);
    SetFocus(figures_);
}

BilanzWindow::~BilanzWindow() {
    if (window_ != nullptr) DestroyWindow(window_);
    // The window, and with it every control using the font, is destroyed before the font is
    // deleted.
    DeleteObject(font_);
}

HWND BilanzWindow::child(const wchar_t* kind, const wchar_t* text, DWORD style, int id) {
    return CreateWindowExW(0, kind, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, window_,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                           GetModuleHandleW(nullptr), nullptr);
}

// The game's font and the view's sizes follow the dots per inch of the screen the view is on.
void BilanzWindow::useDotsPerInch(int dotsPerInch) {
    dotsPerInch_ = dotsPerInch;
    HFONT previous = font_;
    font_ = createGameFont(dotsPerInch);
    for (HWND control : {figuresName_, figures_, sentence_, close_}) {
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
    }
    // The old font is deleted only after every control has the new one.
    DeleteObject(previous);
    curve_->setDotsPerInch(dotsPerInch);
    layOut();
}

int BilanzWindow::scaled(int pixels) const {
    // MulDiv rounds the result. At 144 dots per inch, 230 becomes 345.
    return MulDiv(pixels, dotsPerInch_, 96);
}

// From the top: the figures under their name, the curve at its size, the sentence, and the
// progress bar beside the button.
void BilanzWindow::layOut() {
    const SIZE curve = curve_->size();
    // Every row takes the curve's width, which is used as DrawingView gives it and not passed
    // through scaled.
    const int gap = scaled(dialogMargin), width = curve.cx;
    const int buttonWidth = scaled(dialogButtonSize.cx), buttonHeight = scaled(dialogButtonSize.cy);
    int top = gap;
    MoveWindow(figuresName_, gap, top, width, scaled(nameHeight), TRUE);
    top += scaled(nameHeight);
    MoveWindow(figures_, gap, top, width, scaled(figuresHeight), TRUE);
    top += scaled(figuresHeight) + gap;
    MoveWindow(curve_->handle(), gap, top, curve.cx, curve.cy, TRUE);
    top += curve.cy + gap;
    MoveWindow(sentence_, gap, top, width, scaled(sentenceHeight), TRUE);
    top += scaled(sentenceHeight) + gap;
    // The bar is half the button's height and centred on it. It ends two gaps before the button's
    // left edge.
    MoveWindow(progress_, gap, top + buttonHeight / 4, width - buttonWidth - 2 * gap,
               buttonHeight / 2, TRUE);
    MoveWindow(close_, gap + width - buttonWidth, top, buttonWidth, buttonHeight, TRUE);
    // The wanted client area is turned into the outer size for the window's style and dots per
    // inch. SWP_NOMOVE keeps the window where it is.
    RECT frame{0, 0, width + 2 * gap, top + buttonHeight + gap};
    AdjustWindowRectExForDpi(&frame, GetWindowLongW(window_, GWL_STYLE), FALSE, 0,
                             GetDpiForWindow(window_));
    SetWindowPos(window_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool BilanzWindow::takeMessage(const MSG& message) {
    // Messages for any other window are left to the caller.
    if (window_ == nullptr || !(message.hwnd == window_ || IsChild(window_, message.hwnd))) {
        return false;
    }
    if (message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE) {
        close();
        return true;
    }
    // IsDialogMessageW moves the focus with Tab and presses the default button for Enter.
    return IsDialogMessageW(window_, const_cast<MSG*>(&message));
}

LRESULT CALLBACK BilanzWindow::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
    }
    auto* self = reinterpret_cast<BilanzWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    self->window_ = window;  // known before CreateWindowExW returns
    // After WM_NCDESTROY the object sees no more messages and window_ is null. handle() then
    // reports the view closed, and the destructor does not destroy the window a second time.
    if (message == WM_NCDESTROY) {
        self->window_ = nullptr;
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return self->handleMessage(message, wParam, lParam);
}

LRESULT BilanzWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_TIMER:
            // Only the reading timer is acted on, and any other timer id is swallowed.
            if (wParam == readingTimer) readOn();
            return 0;
        case WM_COMMAND:
            if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) close();
            return 0;
        case WM_CLOSE:
            close();
            return 0;
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(font_);
        case WM_DPICHANGED:
            // The value takeProposedPlace returns is used as the new dots per inch.
            useDotsPerInch(takeProposedPlace(window_, wParam, lParam));
            return 0;
        default:
            return DefWindowProcW(window_, message, wParam, lParam);
    }
}

// One turn: slices until the turn's time is up, so that the game's window answers between them.
void BilanzWindow::readOn() {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point turnEnd = Clock::now() + bilanzReadingTurn;
    bool more = true;
    while (more && Clock::now() < turnEnd) more = reading_->step();
    // When step returns false the reading is complete, and showBilanz stops the timer.
    if (!more) {
        showBilanz();
        return;
    }
    SendMessageW(progress_, PBM_SETPOS, static_cast<WPARAM>(reading_->progress() * progressSteps),
                 0);
    // opened_ is set when the object is made, so the bar appears only for a reading that lasts
    // longer than bilanzProgressAfter. SW_SHOWNA shows it without activating it.
    if (Clock::now() - opened_ > bilanzProgressAfter) ShowWindow(progress_, SW_SHOWNA);
}

void BilanzWindow::showBilanz() {
    // The timer stops first, so no later readOn can use the reading that is reset below.
    KillTimer(window_, readingTimer);
    const BilanzTexts texts = bilanzTexts(reading_->bilanz());
    std::string figures;
    for (const std::string& line : texts.figures) figures += line + '\n';
    // The curve's text goes into the figures box as well as into the curve view's name.
    SetWindowTextW(figures_, editControlText(figures + texts.curve).c_str());
    curve_->setDrawing(learningCurveDrawing(reading_->bilanz().games));
    SetWindowTextW(curve_->handle(), wideOf(texts.curve).c_str());
    SetWindowTextW(sentence_, wideOf(texts.sentence).c_str());
    ShowWindow(progress_, SW_HIDE);
    // Dropping the reading makes reading() false.
    reading_.reset();
}

void BilanzWindow::close() {
    // Dropping the reading first stops a read that is still running. The owner is read before
    // DestroyWindow and is activated again afterwards.
    reading_.reset();
    HWND owner = GetWindow(window_, GW_OWNER);
    DestroyWindow(window_);
    SetActiveWindow(owner);
}

}  // namespace steinfall

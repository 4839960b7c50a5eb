#pragma once

#include <chrono>
#include <memory>

#include <windows.h>

namespace steinfall {

class BilanzReading;
class DrawingView;

// The view F2 opens: the player's record in figures, the computer's learning curve and the
// sentence that says it in words, in a window of its own beside the game's, which stays usable.
// It reads the game's files slice by slice on a timer, whose messages come after the input and
// the painting, with a progress bar once that takes a while, and changes nothing. Escape,
// "Schließen" or the title bar close it, and closing it ends the reading.
class BilanzWindow {
public:
    BilanzWindow(HWND owner, std::unique_ptr<BilanzReading> reading, int dotsPerInch);
    ~BilanzWindow();
    BilanzWindow(const BilanzWindow&) = delete;
    BilanzWindow& operator=(const BilanzWindow&) = delete;

    // The view starts hidden, so that it can first be placed.
    void show();
    // The view shows the game window's icons, which the game window draws anew for a new scale.
    void takeIconsOf(HWND owner);
    // Nothing once the view is closed.
    HWND handle() const { return window_; }
    bool reading() const { return reading_ != nullptr; }
    HWND figures() const { return figures_; }
    HWND sentence() const { return sentence_; }
    HWND progressBar() const { return progress_; }
    const DrawingView& curve() const { return *curve_; }

    // Takes the messages of the view's own keys, Escape and Tab among its controls.
    bool takeMessage(const MSG& message);

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    HWND child(const wchar_t* kind, const wchar_t* text, DWORD style, int id = 0);
    void useDotsPerInch(int dotsPerInch);
    void layOut();
    void readOn();
    void showBilanz();
    void close();
    int scaled(int pixels) const;

    std::unique_ptr<BilanzReading> reading_;
    std::unique_ptr<DrawingView> curve_;
    std::chrono::steady_clock::time_point opened_ = std::chrono::steady_clock::now();
    int dotsPerInch_;
    HFONT font_ = nullptr;
    HWND window_ = nullptr;
    HWND figuresName_ = nullptr;
    HWND figures_ = nullptr;
    HWND sentence_ = nullptr;
    HWND progress_ = nullptr;
    HWND close_ = nullptr;
};

}  // namespace steinfall

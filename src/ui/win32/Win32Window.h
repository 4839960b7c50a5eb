#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "ui/PlacingWindow.h"
#include "ui/win32/BilanzWindow.h"
#include "ui/win32/ControlAccessible.h"
#include <windows.h>

namespace steinfall {

class Announcer;
class BoardSurface;

// The game's window with the system's own controls: the layout's 21 controls on a fixed window,
// placed in twips at the window's dots per inch. It forwards clicks, keys and check-box changes to
// the game and draws what the game asks for; the game's rules stay in the engine. Around the
// layout it offers help on F1 and the player's record on F2, explains why it does not close on
// Alt+F4 or from the task bar, and lets keyboard and screen-reader users reach every control.
// Labels the game reacts to are owner-drawn buttons, so Tab reaches them and a screen reader
// presses them.
class Win32Window final : public PlacingWindow, private AccessibleControls {
public:
    Win32Window();
    ~Win32Window() override;
    Win32Window(const Win32Window&) = delete;
    Win32Window& operator=(const Win32Window&) = delete;

    void show();
    // Whether the game has ended the program; it may do so during start-up, before any show().
    bool ended() const { return ended_; }
    HWND handle(Control control) const { return windows_[indexOf(control)]; }
    // Where the window tells a screen reader the news.
    HWND announcer() const;
    // The view F2 opened, while it is open.
    const BilanzWindow* bilanzView() const {
        return bilanz_ && bilanz_->handle() != nullptr ? bilanz_.get() : nullptr;
    }
    int dotsPerInch() const { return dotsPerInch_; }

    // Runs the messages until the program ends.
    void runMessageLoop();
    // One message of the loop. The keys the window handles wherever the focus is in it, Tab, the
    // digits, C, Enter, F1 and F2, it takes before they reach the focused control; the view F2
    // opened takes its own.
    void handleMessage(const MSG& message);

    void setEventHandler(WindowEvents& events) override { events_ = &events; }
    void setShown(Control control, bool shown) override;
    bool isShown(Control control) const override;
    void setEnabled(Control control, bool enabled) override;
    void setCaption(Control control, const std::string& caption) override;
    void setBackColour(Control control, Colour colour) override;
    void setTextColour(Control control, Colour colour) override;
    std::optional<ScreenPosition> position() const override;
    void setPosition(ScreenPosition position) override;
    int checkState(Control checkBox) const override;
    void setCheckState(Control checkBox, int state) override;
    void clearSurface() override;
    void drawFilledBox(int left, int top, int right, int bottom, Colour colour) override;
    void drawCircle(int centreX, int centreY, int radius, Colour outline) override;
    void announce(const std::string& text) override;
    void showError(const std::string& message) override;
    void endProgram() override;
    void answerLaterStartsIn(const std::string& folderIdentity) override;
    bool bringToFrontGameIn(const std::string& folderIdentity) override;

private:
    struct Looks {
        std::string caption;
        std::optional<Colour> back;  // none: the window's own shows through
        Colour text = Colour::WindowText;
        bool leftAligned = false;
    };

    static constexpr std::size_t indexOf(Control control) {
        return static_cast<std::size_t>(control);
    }
    static LRESULT CALLBACK formProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK controlProcedure(HWND window, UINT message, WPARAM wParam,
                                             LPARAM lParam, UINT_PTR id, DWORD_PTR owner);
    LRESULT handleFormMessage(UINT message, WPARAM wParam, LPARAM lParam);
    bool takeKey(const MSG& message);

    void createForm();
    void createControls();
    HWND createControl(Control control);
    void useDotsPerInch(int dotsPerInch);
    void drawIcons();
    void place(Control control) override;
    std::optional<Control> controlOf(HWND window) const;
    void buttonClicked(Control control);
    void clicked(Control control);
    void checkChanged(Control checkBox);
    bool press(Control control) override;
    std::string accessibleDescription(Control control) const override;
    bool moveFocus(bool backwards);
    void describeBoard();
    void tellNews();
    void restoreFocus();
    void showHelp();
    void showBilanz();
    void explainClosing();
    void drawLabel(const DRAWITEMSTRUCT& item);
    HBRUSH brushOf(Colour colour);
    Colour backColourOf(Control control) const;
    BoardSurface& surface() const { return *surface_; }

    HWND form_ = nullptr;
    std::array<HWND, controlCount> windows_{};
    std::array<Looks, controlCount> looks_{};
    std::unique_ptr<BoardSurface> surface_;
    std::unique_ptr<Announcer> announcer_;
    std::unique_ptr<BilanzWindow> bilanz_;
    std::string news_;
    std::string boardDescription_;
    std::map<Colour, HBRUSH> brushes_;
    HFONT font_ = nullptr;
    std::array<HICON, 2> icons_{};  // the task switcher's and the task bar's
    ULONG_PTR graphics_ = 0;
    int dotsPerInch_ = 96;
    // The main screen's, in which stored places count.
    int positionDotsPerInch_ = 96;
    WindowEvents* events_ = nullptr;
    std::string folderIdentity_;  // of the folder the game plays in, once it plays
    bool ended_ = false;
    bool explainingClosing_ = false;
    HWND focusWhileInactive_ = nullptr;
};

}  // namespace steinfall

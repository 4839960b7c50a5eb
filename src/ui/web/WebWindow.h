#pragma once

#include <array>
#include <string>

#include "ui/Keys.h"
#include "ui/PlacingWindow.h"

namespace steinfall {

// The game's window in the browser. The game runs in a Web Worker; this side keeps each
// control's state and tells the page every change, and the page shows the 21 controls as HTML
// buttons and check boxes and the board on a canvas, and hands back clicks and keys. The page
// keeps no state of the game.
class WebWindow : public PlacingWindow {
public:
    WebWindow();
    WebWindow(const WebWindow&) = delete;
    WebWindow& operator=(const WebWindow&) = delete;

    bool ended() const { return ended_; }

    // What the page hands over: a click or a touch on a control, a key held with no modifier
    // but the keypad's, and the requests for the help and the player's record.
    void clickedOnPage(Control control);
    void keyPressed(KeyPress key);
    void showHelp();
    void showBilanz();
    // Tells the page that an event, start-up among them, is handled: the board's description
    // and the news.
    void tellEventHandled();

    void setEventHandler(WindowEvents& events) override { events_ = &events; }
    void setShown(Control control, bool shown) override;
    bool isShown(Control control) const override;
    void setEnabled(Control control, bool enabled) override;
    void setCaption(Control control, const std::string& caption) override;
    void setBackColour(Control control, Colour colour) override;
    void setTextColour(Control control, Colour colour) override;
    // A page cannot tell or choose where the browser's window is.
    std::optional<ScreenPosition> position() const override { return std::nullopt; }
    void setPosition(ScreenPosition) override {}
    int checkState(Control checkBox) const override;
    void setCheckState(Control checkBox, int state) override;
    void clearSurface() override;
    void drawFilledBox(int left, int top, int right, int bottom, Colour colour) override;
    void drawCircle(int centreX, int centreY, int radius, Colour outline) override;
    void announce(const std::string& text) override;
    void showError(const std::string& message) override;
    void endProgram() override;

private:
    struct ControlState {
        bool shown = true;
        bool enabled = true;
        int check = 0;
    };

    void createControl(Control control);
    void place(Control control) override;

    std::array<ControlState, controlCount> states_{};
    std::string news_;
    WindowEvents* events_ = nullptr;
    bool ended_ = false;
};

}  // namespace steinfall

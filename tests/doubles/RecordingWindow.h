#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "ui/BilanzTexts.h"
#include "ui/Window.h"

namespace steinfall {

// Everything a control shows.
struct ControlState {
    bool shown = true;
    bool enabled = true;
    std::string caption;
    Colour back = Colour::WindowBackground;
    Colour text = Colour::WindowText;
    int left = 0, top = 0, width = 0, height = 0;
    int check = 0;
};

// A window for tests: it keeps every control's state and every call in order, and lets a test
// click a control the way a user would.
class RecordingWindow final : public Window {
public:
    // Without a place, the window stands for one whose window system neither tells nor takes its
    // position, as on Wayland.
    explicit RecordingWindow(std::optional<ScreenPosition> placedAt = ScreenPosition{1200, 900});

    // A hidden or disabled control, or any control once the program has ended, takes no click.
    // Returns whether the click was taken.
    bool click(Control control);
    // The view "Bilanz" as F2 opens it, once it has read the record slice by slice to its end.
    BilanzTexts openBilanz();

    const ControlState& operator[](Control control) const;
    // Every operation, in order, one line each: "drawCircle 600 3975 200 14".
    const std::vector<std::string>& calls() const { return calls_; }
    // The drawing calls since the surface was last cleared.
    const std::vector<std::string>& surface() const { return surface_; }
    const std::vector<std::string>& errors() const { return errors_; }
    // What a screen reader was told, one entry a call.
    const std::vector<std::string>& announcements() const { return announcements_; }
    bool ended() const { return ended_; }

    void setEventHandler(WindowEvents& events) override { events_ = &events; }
    void setShown(Control control, bool shown) override;
    bool isShown(Control control) const override { return (*this)[control].shown; }
    void setEnabled(Control control, bool enabled) override;
    void setCaption(Control control, const std::string& caption) override;
    void setBackColour(Control control, Colour colour) override;
    void setTextColour(Control control, Colour colour) override;
    void setLeft(Control control, int twips) override;
    void setTop(Control control, int twips) override;
    void setWidth(Control control, int twips) override;
    void setHeight(Control control, int twips) override;
    std::optional<ScreenPosition> position() const override { return position_; }
    void setPosition(ScreenPosition position) override;
    int checkState(Control checkBox) const override { return (*this)[checkBox].check; }
    void setCheckState(Control checkBox, int state) override;
    void clearSurface() override;
    void drawFilledBox(int left, int top, int right, int bottom, Colour colour) override;
    void drawCircle(int centreX, int centreY, int radius, Colour outline) override;
    void announce(const std::string& text) override;
    void showError(const std::string& message) override;
    void endProgram() override;

private:
    ControlState& at(Control control) { return controls_[static_cast<int>(control)]; }
    void record(Control control, std::string_view operation, const std::string& value);
    void setMeasure(Control control, int ControlState::*measure, std::string_view operation,
                    int twips);
    void draw(std::string call);

    std::array<ControlState, controlCount> controls_;
    std::optional<ScreenPosition> position_;
    WindowEvents* events_ = nullptr;
    std::vector<std::string> calls_;
    std::vector<std::string> surface_;
    std::vector<std::string> errors_;
    std::vector<std::string> announcements_;
    bool ended_ = false;
};

}  // namespace steinfall

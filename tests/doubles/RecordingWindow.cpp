/*
 * Implements a test window that keeps one ControlState per control and appends each operation to
 * calls_ as one text line. Drawing lines also go to a surface list, which clearSurface empties.
 * Setters update the state and record a line, while click, setCheckState and openBilanz call back
 * into the program through the WindowEvents handler given to setEventHandler.
 */
#include "doubles/RecordingWindow.h"

#include "ui/Layout.h"

namespace steinfall {

namespace {
// Colours appear in call lines as their underlying integer.
std::string number(Colour colour) {
    return std::to_string(static_cast<int>(colour));
}
}  // namespace

RecordingWindow::RecordingWindow(std::optional<ScreenPosition> placedAt) : position_(placedAt) {
    // Form1 gets the starting title and inner size. Each control in initialLayout then gets its
    // caption, place, size and visibility, and every other field keeps the ControlState default.
    at(Control::Form1).caption = initialTitle;
    at(Control::Form1).width = innerWidthTwips;
    at(Control::Form1).height = innerHeightTwips;
    for (const ControlLayout& layout : initialLayout) {
        ControlState& state = at(layout.control);
        state.caption = layout.caption;
        state.left = layout.left;
        state.top = layout.top;
        state.width = layout.width;
        state.height = layout.height;
        state.shown = layout.shown;
    }
}

const ControlState& RecordingWindow::operator[](Control control) const {
    return controls_[static_cast<int>(control)];
}

bool RecordingWindow::click(Control control) {
    const ControlState& state = (*this)[control];
    // A click also needs an event handler, and a refused click leaves no line in calls_.
    if (ended_ || !state.shown || !state.enabled || events_ == nullptr) return false;
    calls_.push_back("click " + std::string(nameOf(control)));
    if (kindOf(control) == ControlKind::CheckBox) {
        // A check box toggles itself through setCheckState, which records the change and raises
        // checkChanged instead of clicked; any state other than 0 becomes 0.
        setCheckState(control, state.check == 0 ? 1 : 0);
    } else {
        events_->clicked(control);
    }
    return true;
}

BilanzTexts RecordingWindow::openBilanz() {
    calls_.push_back("openBilanz");
    // Calls the handler directly, so setEventHandler must come first. It steps the reading until
    // step reports false, then builds the texts from the finished record.
    const std::unique_ptr<BilanzReading> reading = events_->readBilanz();
    while (reading->step()) {
    }
    return bilanzTexts(reading->bilanz());
}

void RecordingWindow::record(Control control, std::string_view operation,
                             const std::string& value) {
    // Line shape: the operation, the control's name and the value, separated by single spaces.
    calls_.push_back(std::string(operation) + ' ' + std::string(nameOf(control)) + ' ' + value);
}

void RecordingWindow::setShown(Control control, bool shown) {
    at(control).shown = shown;
    record(control, "setShown", shown ? "1" : "0");
}

void RecordingWindow::setEnabled(Control control, bool enabled) {
    at(control).enabled = enabled;
    record(control, "setEnabled", enabled ? "1" : "0");
}

void RecordingWindow::setCaption(Control control, const std::string& caption) {
    at(control).caption = caption;
    record(control, "setCaption", caption);
}

void RecordingWindow::setBackColour(Control control, Colour colour) {
    at(control).back = colour;
    record(control, "setBackColour", number(colour));
}

void RecordingWindow::setTextColour(Control control, Colour colour) {
    at(control).text = colour;
    record(control, "setTextColour", number(colour));
}

void RecordingWindow::setMeasure(Control control, int ControlState::*measure,
                                 std::string_view operation, int twips) {
    // measure points at the ControlState field, so the four size setters share this one path.
    at(control).*measure = twips;
    record(control, operation, std::to_string(twips));
}

void RecordingWindow::setLeft(Control control, int twips) {
    setMeasure(control, &ControlState::left, "setLeft", twips);
}

void RecordingWindow::setTop(Control control, int twips) {
    setMeasure(control, &ControlState::top, "setTop", twips);
}

void RecordingWindow::setWidth(Control control, int twips) {
    setMeasure(control, &ControlState::width, "setWidth", twips);
}

void RecordingWindow::setHeight(Control control, int twips) {
    setMeasure(control, &ControlState::height, "setHeight", twips);
}

void RecordingWindow::setPosition(ScreenPosition position) {
    // A window created without a position keeps reporting none, but the call is still recorded.
    if (position_) position_ = position;
    calls_.push_back("setPosition " + std::to_string(position.left) + ' ' +
                     std::to_string(position.top));
}

void RecordingWindow::setCheckState(Control checkBox, int state) {
    // Recorded even when the state is unchanged, but then no event fires. The state is stored
    // before checkChanged so the handler reads the new value.
    record(checkBox, "setCheckState", std::to_string(state));
    if (at(checkBox).check == state) return;
    at(checkBox).check = state;
    if (events_ != nullptr) events_->checkChanged(checkBox);
}

void RecordingWindow::clearSurface() {
    // Only the surface list is emptied; calls_ keeps the drawing lines.
    surface_.clear();
    calls_.push_back("clearSurface");
}

void RecordingWindow::drawFilledBox(int left, int top, int right, int bottom, Colour colour) {
    draw("drawFilledBox " + std::to_string(left) + ' ' + std::to_string(top) + ' ' +
         std::to_string(right) + ' ' + std::to_string(bottom) + ' ' + number(colour));
}

void RecordingWindow::drawCircle(int centreX, int centreY, int radius, Colour outline) {
    draw("drawCircle " + std::to_string(centreX) + ' ' + std::to_string(centreY) + ' ' +
         std::to_string(radius) + ' ' + number(outline));
}

void RecordingWindow::draw(std::string call) {
    calls_.push_back(call);
    surface_.push_back(std::move(call));
}

void RecordingWindow::announce(const std::string& text) {
    announcements_.push_back(text);
    calls_.push_back("announce " + text);
}

void RecordingWindow::showError(const std::string& message) {
    // Only the word goes into calls_, and the message is kept in errors_.
    errors_.push_back(message);
    calls_.push_back("showError");
}

void RecordingWindow::endProgram() {
    // From here on, click refuses every control.
    ended_ = true;
    calls_.push_back("endProgram");
}

}  // namespace steinfall

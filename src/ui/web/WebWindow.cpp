/*
 * Turns the game's window calls into PageMessages for the page and keeps each control's shown,
 * enabled and check state here, so isShown and checkState are answered without asking the page.
 * The constructor sends the form's size, creates the controls and lays each one out. Clicks and
 * keys from the page go through clickedOnPage, which checks them against the stored state and
 * passes them to the game's event handler. Each handled event then sends the board's description
 * and any queued news.
 */
#include "ui/web/WebWindow.h"

#include <algorithm>
#include <cassert>
#include <memory>
#include <utility>

#include "ui/AccessibleNames.h"
#include "ui/Bilanz.h"
#include "ui/BilanzTexts.h"
#include "ui/Captions.h"
#include "ui/Layout.h"
#include "ui/LearningCurve.h"
#include "ui/Twips.h"
#include "ui/WindowTexts.h"
#include "ui/web/PageMessage.h"

extern "C" void steinfall_page_show_error(const char* title, const char* message);

namespace steinfall {

namespace {

// Maps a control's kind to the element the page builds, and a label that can be pressed becomes a
// button. The return after the switch covers a value outside the listed kinds.
std::string_view kindName(Control control) {
    switch (kindOf(control)) {
        case ControlKind::Window:
            return "window";
        case ControlKind::Surface:
            return "surface";
        case ControlKind::PushButton:
            return "button";
        case ControlKind::Label:
            return isPressableLabel(control) ? "button" : "label";
        case ControlKind::CheckBox:
            return "checkbox";
    }
    return "label";
}

int numberOf(Control control) {
    return static_cast<int>(control);
}

// Starts a message for one control with its number under "control", so every per-control op
// carries the same key.
PageMessage about(std::string_view op, Control control) {
    PageMessage message(op);
    message.add("control", numberOf(control));
    return message;
}

}  // namespace

WebWindow::WebWindow() {
    PageMessage("form")
        .add("width", pixelsOf(innerWidthTwips))
        .add("height", pixelsOf(innerHeightTwips))
        .send();
    // The page's order of elements is the order Tab follows.
    for (const Control control : tabOrder) createControl(control);
    for (const ControlLayout& layout : initialLayout) {
        // Controls in the layout that Tab does not reach are created after the tab order, and any
        // control already in tabOrder is skipped here.
        if (std::find(tabOrder.begin(), tabOrder.end(), layout.control) == tabOrder.end()) {
            createControl(layout.control);
        }
    }
    // Alignment, caption, visibility and place are sent only after every control exists on the
    // page.
    for (const ControlLayout& layout : initialLayout) {
        about("align", layout.control).add("left", layout.alignment == Alignment::Left).send();
        setCaption(layout.control, std::string(layout.caption));
        setShown(layout.control, layout.shown);
        place(layout.control);
    }
}

void WebWindow::createControl(Control control) {
    about("create", control)
        .add("kind", kindName(control))
        .add("name", nameOf(control))
        .add("label", accessibleNameOf(control))
        .send();
}

void WebWindow::clickedOnPage(Control control) {
    // The state is looked up by the control's number, so a number coming from the page must be
    // below controlCount.
    const ControlState& state = states_[static_cast<std::size_t>(control)];
    // Clicks that come before the game has set its handler, after the end, or on a hidden or
    // disabled control are dropped without a handled message.
    if (events_ == nullptr || ended_ || !state.shown || !state.enabled) return;
    if (kindOf(control) == ControlKind::CheckBox) {
        // A check box toggles here: 0 becomes 1, and 1 or 2 become 0. setCheckState then tells the
        // page and the game.
        setCheckState(control, state.check == 0 ? 1 : 0);
    } else {
        events_->clicked(control);
    }
    // The click may have ended the program, and then the page gets the end message and no handled
    // one.
    if (!ended_) tellEventHandled();
}

void WebWindow::keyPressed(KeyPress key) {
    // A key that controlOfKey maps to a control counts as a click on it and passes the same
    // checks. Any other key is ignored.
    if (const std::optional<Control> control = controlOfKey(key)) clickedOnPage(*control);
}

// The board's description, then the news, once the page has moved the focus.
void WebWindow::tellEventHandled() {
    // std::exchange sends the news gathered by announce and empties it, so each announcement
    // reaches the page once.
    PageMessage("handled")
        .add("board", events_->boardDescription())
        .add("news", std::exchange(news_, {}))
        .send();
}

void WebWindow::showHelp() {
    if (events_ == nullptr) return;
    PageMessage("help")
        .add("title", helpTitle)
        .add("text", std::string(keysHelp()) + "\n" + withLineFeeds(events_->helpText()))
        .send();
}

// The record is read at once: the worker has no other events to let in meanwhile but the page's,
// which wait in their queue.
void WebWindow::showBilanz() {
    if (events_ == nullptr) return;
    const std::unique_ptr<BilanzReading> reading = events_->readBilanz();
    while (reading->step()) {
    }
    const BilanzTexts texts = bilanzTexts(reading->bilanz());
    std::string figures;
    // Each figure line ends in a line feed, the same joining the desktop view uses.
    for (const std::string& line : texts.figures) figures += line + '\n';
    PageMessage("bilanz")
        .add("title", bilanzTitle)
        .add("figures", figures)
        .add("curve", texts.curve)
        .add("sentence", texts.sentence)
        .add("drawing", learningCurveDrawing(reading->bilanz().games))
        .send();
}

void WebWindow::setShown(Control control, bool shown) {
    // The stored state is set before the page is told, so isShown gives the new value at once.
    states_[static_cast<std::size_t>(control)].shown = shown;
    about("shown", control).add("shown", shown).send();
}

bool WebWindow::isShown(Control control) const {
    return states_[static_cast<std::size_t>(control)].shown;
}

void WebWindow::setEnabled(Control control, bool enabled) {
    states_[static_cast<std::size_t>(control)].enabled = enabled;
    about("enabled", control).add("enabled", enabled).send();
}

void WebWindow::setCaption(Control control, const std::string& caption) {
    about("caption", control)
        .add("text", withLineFeeds(caption))
        .add("description", accessibleDescriptionOf(control, caption))
        .send();
}

void WebWindow::setBackColour(Control control, Colour colour) {
    about("back", control).add("colour", colour).send();
}

void WebWindow::setTextColour(Control control, Colour colour) {
    about("text", control).add("colour", colour).send();
}

void WebWindow::place(Control control) {
    // The box comes from the shared placements, converted to pixels at logicalDotsPerInch.
    const PixelBox box = placements().pixelsAt(control, logicalDotsPerInch);
    about("place", control)
        .add("left", box.left)
        .add("top", box.top)
        .add("width", box.width)
        .add("height", box.height)
        .send();
}

int WebWindow::checkState(Control checkBox) const {
    return states_[static_cast<std::size_t>(checkBox)].check;
}

void WebWindow::setCheckState(Control checkBox, int state) {
    // An unchanged state sends nothing and does not call checkChanged, so setting the same value
    // twice reports the change only once.
    assert(state >= 0 && state <= 2);
    int& check = states_[static_cast<std::size_t>(checkBox)].check;
    if (check == state) return;
    check = state;
    about("check", checkBox).add("state", state).send();
    // The game hears of every change, whether it came from a click or from its own call.
    if (events_ != nullptr) events_->checkChanged(checkBox);
}

void WebWindow::clearSurface() {
    PageMessage("clear").send();
}

void WebWindow::drawFilledBox(int left, int top, int right, int bottom, Colour colour) {
    PageMessage("box")
        .add("left", left)
        .add("top", top)
        .add("right", right)
        .add("bottom", bottom)
        .add("colour", colour)
        .send();
}

void WebWindow::drawCircle(int centreX, int centreY, int radius, Colour outline) {
    PageMessage("circle")
        .add("x", centreX)
        .add("y", centreY)
        .add("radius", radius)
        .add("colour", outline)
        .send();
}

void WebWindow::announce(const std::string& text) {
    // Only the latest text is kept until the next handled message, so if one event announces
    // twice, only the second text is sent.
    news_ = text;
}

// The game waits until the player has closed the box, as it does on the desktop.
void WebWindow::showError(const std::string& message) {
    steinfall_page_show_error(messageTitle, message.c_str());
}

void WebWindow::endProgram() {
    // ended_ is set first, so clickedOnPage and start send no handled message after the end
    // message.
    ended_ = true;
    PageMessage("end").send();
}

}  // namespace steinfall

#pragma once

// What the Qt window's tests share: the window's colours, a log of what it tells the game, and a
// person's ways with it (showing, clicking, typing, grabbing what it shows).

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <ostream>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "doubles/FixedClock.h"
#include "doubles/ScriptedRandom.h"
#include "board/BoardDrawing.h"
#include "ui/Bilanz.h"
#include "ui/Twips.h"
#include "ui/qt/QtWindow.h"

class QAccessibleInterface;

inline void PrintTo(const QColor& colour, std::ostream* out) {
    *out << colour.name().toStdString();
}

namespace steinfall {

inline const QColor black(0, 0, 0), white(255, 255, 255), grey(128, 128, 128);
inline const QColor blue(0, 0, 255), red(255, 0, 0), yellow(255, 255, 0);

using Events = std::vector<std::string>;

// What the window tells the game. A change of state is noted with the state the handler sees.
class EventLog final : public WindowEvents {
public:
    explicit EventLog(QtWindow& window) : window_(window) { window.setEventHandler(*this); }

    void clicked(Control control) override;
    void checkChanged(Control checkBox) override;
    std::string helpText() const override { return {}; }
    std::string boardDescription() const override { return {}; }
    // The record of a folder that is not there: no games.
    std::unique_ptr<BilanzReading> readBilanz() const override {
        return std::make_unique<BilanzReading>(
            FileSystem::system(), std::filesystem::temp_directory_path() / "steinfall-kein-ordner");
    }
    void sessionEnding() override { events_.push_back("session ending"); }
    Events take();
    // For a press that Qt delivers a moment later, as a screen reader's press of a push button.
    Events takeWhenHeard();

private:
    const QtWindow& window_;
    Events events_;
};

void showAndWait(QtWindow& window);
// Keys and shortcuts reach only the active window.
void showAndActivate(QtWindow& window);

// A click where a control lies, delivered to the window as a person's click is: whatever lies
// on top there takes it. Check boxes are clicked on their box.
void clickAt(QtWindow& window, Control control);
void pressKey(QWidget& receiver, Qt::Key key, Qt::KeyboardModifiers modifiers = {},
              bool autoRepeat = false);
// Presses Tab until the control has the focus.
void tabTo(QtWindow& window, Control control);

QImage grabbed(QWidget& widget);
// The colour at a point given in twips from the image's top left corner.
QColor colourAt(const QImage& image, Point twips);
QColor backgroundOf(QtWindow& window, Control control);
// The caption's colour while the control is enabled.
QColor textColourOf(QtWindow& window, Control control);
QString captionOf(QtWindow& window, Control control);
// The controls shown, in the order of their names; a disabled one is marked with a minus.
std::string shownControls(const QtWindow& window);
QAccessibleInterface& accessibleOf(QtWindow& window, Control control);

// A whole session as a person plays it, in a folder of the game's own.
class GameThroughTheWindow : public testing::Test {
protected:
    // Every number a test draws lets the human side begin and a computed move start looking at
    // column 0; no test here draws more than a dozen.
    GameThroughTheWindow() { random.numbers.assign(12, ScriptedRandom::forColumn(0)); }

    TempFolder folder;
    FixedClock clock;
    ScriptedRandom random;
};

}  // namespace steinfall

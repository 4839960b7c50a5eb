/*
 * Helpers that drive a QtWindow as a person would. EventLog installs itself as the window's
 * handler and records each event as a line of text that tests take and compare. Other helpers show
 * and activate the window, click at a control's place, press keys and Tab, and read back pixels,
 * colours, captions and accessibility interfaces.
 */
#include "WindowTesting.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QWindow>
#include <utility>

namespace steinfall {

namespace {
std::string nameText(Control control) {
    return std::string(nameOf(control));
}
}  // namespace

void EventLog::clicked(Control control) {
    events_.push_back("click " + nameText(control));
}

void EventLog::checkChanged(Control checkBox) {
    // The state is read back from the window while the handler runs.
    events_.push_back("change " + nameText(checkBox) + ' ' +
                      std::to_string(window_.checkState(checkBox)));
}

Events EventLog::take() {
    // Returns the log and leaves it empty.
    return std::exchange(events_, {});
}

Events EventLog::takeWhenHeard() {
    // A press never heard shows as an empty list in the test's expectation.
    (void)QTest::qWaitFor([this] { return !events_.empty(); }, 1000);
    return take();
}

void showAndWait(QtWindow& window) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window.widget(Control::Form1)));
}

void showAndActivate(QtWindow& window) {
    showAndWait(window);
    QWidget& form = window.widget(Control::Form1);
    // Keys and shortcuts go only to the active window, so activation is awaited as well.
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
}

void clickAt(QtWindow& window, Control control) {
    const QRect place = window.widget(control).geometry();
    // Check boxes are hit 7 pixels right of their left edge at mid-height, on the box; other
    // controls are hit at their centre. The point is in the form's coordinates and is sent to the
    // form's window, so whichever widget lies on top there takes the click.
    const QPoint at = kindOf(control) == ControlKind::CheckBox
                          ? QPoint(place.left() + 7, place.center().y())
                          : place.center();
    QTest::mouseClick(window.widget(Control::Form1).windowHandle(), Qt::LeftButton, {}, at);
}

void pressKey(QWidget& receiver, Qt::Key key, Qt::KeyboardModifiers modifiers, bool autoRepeat) {
    // Sends only the press, synchronously; no release follows.
    QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(), autoRepeat);
    QApplication::sendEvent(&receiver, &press);
}

QImage grabbed(QWidget& widget) {
    return widget.grab().toImage();
}

QColor colourAt(const QImage& image, Point twips) {
    // Converts twips to device pixels. If twipsPerPixel is 15, then at pixel ratio 2 the point
    // (15, 15) becomes pixel (2, 2).
    const double devicePixels = image.devicePixelRatio() / twipsPerPixel;
    return image.pixelColor(static_cast<int>(twips.x * devicePixels),
                            static_cast<int>(twips.y * devicePixels));
}

QColor backgroundOf(QtWindow& window, Control control) {
    return colourAt(grabbed(window.widget(control)), {15, 15});
}

QColor textColourOf(QtWindow& window, Control control) {
    const QWidget& widget = window.widget(control);
    // Uses the Active group, so the result is the enabled colour whatever state the control is in.
    return widget.palette().color(QPalette::Active, widget.foregroundRole());
}

QString captionOf(QtWindow& window, Control control) {
    QWidget& widget = window.widget(control);
    // Labels and buttons show text; any other widget falls back to its window title.
    if (auto* label = qobject_cast<QLabel*>(&widget)) return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(&widget)) return button->text();
    return widget.windowTitle();
}

std::string shownControls(const QtWindow& window) {
    std::string shown;
    // Walks control numbers from Bild1 up to controlCount, giving output such as "Bild1
    // Command2-".
    for (int number = static_cast<int>(Control::Bild1); number < controlCount; ++number) {
        const auto control = static_cast<Control>(number);
        if (!window.isShown(control)) continue;
        if (!shown.empty()) shown += ' ';
        shown += nameOf(control);
        if (!window.widget(control).isEnabled()) shown += '-';
    }
    return shown;
}

QAccessibleInterface& accessibleOf(QtWindow& window, Control control) {
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(&window.widget(control));
    EXPECT_NE(view, nullptr) << nameOf(control);
    return *view;
}

void tabTo(QtWindow& window, Control control) {
    QWindow* screenWindow = window.widget(Control::Form1).windowHandle();
    // Stops after controlCount + 1 presses, so a control that Tab never reaches ends the loop.
    for (int presses = 0; presses <= controlCount && !window.widget(control).hasFocus();
         ++presses) {
        QTest::keyClick(screenWindow, Qt::Key_Tab);
    }
    ASSERT_TRUE(window.widget(control).hasFocus()) << "Tab does not reach " << nameOf(control);
}

}  // namespace steinfall

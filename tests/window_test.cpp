// The real window on Qt's offscreen platform: its widgets are clicked, typed at and grabbed as a
// person would see them, first on their own and then through a whole game.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRubberBand>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <utility>

#include "doubles/FixedClock.h"
#include "doubles/ScriptedRandom.h"
#include "app/Form1.h"
#include "board/BoardDescription.h"
#include "board/BoardDrawing.h"
#include "files/Windows1252.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "ui/Keys.h"
#include "ui/Layout.h"
#include "ui/Twips.h"
#include "ui/qt/GameIcon.h"
#include "ui/qt/HelpDialog.h"
#include "ui/qt/QtWindow.h"

void PrintTo(const QColor& colour, std::ostream* out) {
    *out << colour.name().toStdString();
}

namespace steinfall {
namespace {

const QColor black(0, 0, 0), white(255, 255, 255), grey(128, 128, 128);
const QColor blue(0, 0, 255), red(255, 0, 0), yellow(255, 255, 0);

// What the window tells the game. A change of state is noted with the state the handler sees.
class EventLog final : public WindowEvents {
public:
    explicit EventLog(QtWindow& window) : window_(window) { window.setEventHandler(*this); }

    void clicked(Control control) override { events_.push_back("click " + name(control)); }
    void checkChanged(Control checkBox) override {
        events_.push_back("change " + name(checkBox) + ' ' +
                          std::to_string(window_.checkState(checkBox)));
    }
    std::string helpText() const override { return {}; }
    std::string boardDescription() const override { return {}; }
    std::vector<std::string> take() { return std::exchange(events_, {}); }
    // For a press that Qt delivers a moment later, as a screen reader's press of a push button.
    std::vector<std::string> takeWhenHeard() {
        // A press never heard shows as an empty list in the test's expectation.
        (void)QTest::qWaitFor([this] { return !events_.empty(); }, 1000);
        return take();
    }

private:
    static std::string name(Control control) { return std::string(nameOf(control)); }

    const QtWindow& window_;
    std::vector<std::string> events_;
};

using Events = std::vector<std::string>;

void showAndWait(QtWindow& window) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window.widget(Control::Form1)));
}

// Keys and shortcuts reach only the active window.
void showAndActivate(QtWindow& window) {
    showAndWait(window);
    QWidget& form = window.widget(Control::Form1);
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
}

// A click where a control lies, delivered to the window as a person's click is: whatever lies
// on top there takes it. Check boxes are clicked on their box.
void clickAt(QtWindow& window, Control control) {
    const QRect place = window.widget(control).geometry();
    const QPoint at = kindOf(control) == ControlKind::CheckBox
                          ? QPoint(place.left() + 7, place.center().y())
                          : place.center();
    QTest::mouseClick(window.widget(Control::Form1).windowHandle(), Qt::LeftButton, {}, at);
}

void pressKey(QWidget& receiver, Qt::Key key, Qt::KeyboardModifiers modifiers = {},
              bool autoRepeat = false) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(), autoRepeat);
    QApplication::sendEvent(&receiver, &press);
}

QImage grabbed(QWidget& widget) {
    return widget.grab().toImage();
}

// The colour at a point given in twips from the image's top left corner.
QColor colourAt(const QImage& image, Point twips) {
    const double devicePixels = image.devicePixelRatio() / twipsPerPixel;
    return image.pixelColor(static_cast<int>(twips.x * devicePixels),
                            static_cast<int>(twips.y * devicePixels));
}

QColor backgroundOf(QtWindow& window, Control control) {
    return colourAt(grabbed(window.widget(control)), {15, 15});
}

// The caption's colour while the control is enabled.
QColor textColourOf(QtWindow& window, Control control) {
    const QWidget& widget = window.widget(control);
    return widget.palette().color(QPalette::Active, widget.foregroundRole());
}

// The darkest grey of a control's pixels: its caption's on a light background.
int darkestGrey(QtWindow& window, Control control) {
    const QImage image = grabbed(window.widget(control));
    int darkest = 255;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
        }
    }
    return darkest;
}

QString captionOf(QtWindow& window, Control control) {
    QWidget& widget = window.widget(control);
    if (auto* label = qobject_cast<QLabel*>(&widget)) return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(&widget)) return button->text();
    return widget.windowTitle();
}

const char* widgetClassOf(ControlKind kind) {
    switch (kind) {
        case ControlKind::Surface:
            return "steinfall::BoardSurface";
        case ControlKind::PushButton:
            return "QPushButton";
        case ControlKind::Label:
            return "steinfall::ClickableLabel";
        case ControlKind::CheckBox:
            return "steinfall::ThreeStateCheckBox";
        case ControlKind::Window:
            break;
    }
    return "steinfall::FormWidget";
}

TEST(QtWindow, LaysOutEveryControlOnAFixedWindowWithoutTitleBarButtons) {
    QtWindow window;
    QWidget& form = window.widget(Control::Form1);
    EXPECT_EQ(form.size(), QSize(462, 379));
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_EQ(form.windowTitle(), "Form1");
    const Qt::WindowFlags flags = form.windowFlags();
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    for (const Qt::WindowType button : {Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
                                        Qt::WindowMaximizeButtonHint, Qt::WindowSystemMenuHint}) {
        EXPECT_FALSE(flags & button) << button;
    }
    EXPECT_EQ(form.windowIcon().pixmap(32, 32).toImage().pixelColor(0, 0), blue);

    for (const ControlLayout& layout : initialLayout) {
        SCOPED_TRACE(nameOf(layout.control));
        QWidget& widget = window.widget(layout.control);
        EXPECT_STREQ(widget.metaObject()->className(), widgetClassOf(kindOf(layout.control)));
        EXPECT_EQ(widget.objectName().toStdString(), nameOf(layout.control));
        EXPECT_EQ(window.isShown(layout.control), layout.shown);
        // Every edge of the layout lies on a whole pixel of 15 twips.
        EXPECT_EQ(widget.geometry(),
                  QRect(layout.left / 15, layout.top / 15, layout.width / 15, layout.height / 15));
        if (auto* label = qobject_cast<QLabel*>(&widget)) {
            EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask,
                      layout.alignment == Alignment::Left ? Qt::AlignLeft : Qt::AlignHCenter);
        }
    }
    EXPECT_EQ(captionOf(window, Control::Label6), "Computer: nächsten Zug");
    EXPECT_EQ(captionOf(window, Control::Command1), "C I A O");
    EXPECT_EQ(window.checkState(Control::Check1), 0);

    // Labels lie beneath: where the exit button overlaps the lowest result label, it is on top.
    EXPECT_EQ(form.childAt(QPoint(350, 320)), &window.widget(Control::Command1));
    EXPECT_EQ(form.childAt(QPoint(400, 300)), &window.widget(Control::Label2));
}

// On Wayland Qt's own title bar would offer to maximise and minimise: the window draws its own
// above the controls, with the title and no buttons. wayland_test.sh runs this under weston.
TEST(OnWayland, TheWindowDrawsItsOwnTitleBarWithoutButtons) {
    if (!QGuiApplication::platformName().startsWith("wayland")) GTEST_SKIP() << "not on Wayland";
    QtWindow window;
    window.setCaption(Control::Form1, "STEINFALL");
    showAndWait(window);
    QWidget& form = window.widget(Control::Form1);
    EXPECT_TRUE(form.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(form.windowHandle()->frameMargins().isNull()) << "Qt framed the window";

    // The board comes first in the layout; the title bar pushes it down.
    const int titleBar =
        window.widget(Control::Bild1).geometry().top() - pixelsOf(initialLayout[0].top);
    EXPECT_GT(titleBar, 10);
    EXPECT_EQ(form.size(), QSize(462, 379 + titleBar));
    const QImage bar = form.grab(QRect(0, 0, form.width(), titleBar)).toImage();
    const QColor barColour = bar.pixelColor(bar.width() - 1, 0);
    int drawn = 0;
    for (int x = 0; x < bar.width(); ++x) drawn += bar.pixelColor(x, titleBar / 2) != barColour;
    EXPECT_GT(drawn, 20) << "no icon or title in the title bar";
}

TEST(QtWindow, LabelCaptionsStartANewLineAtEveryLineBreak) {
    QtWindow window;
    const std::pair<std::string, QString> captions[] = {
        {"Computer\n\rgewinnt", "Computer\ngewinnt"},
        {"unent-\r\nschieden", "unent-\nschieden"},
        {"eins\rzwei", "eins\nzwei"},
        {"eins\n\nzwei", "eins\n\nzwei"},
        {"Spieler gewinnt", "Spieler gewinnt"},
    };
    for (const auto& [caption, shown] : captions) {
        window.setCaption(Control::Label2, caption);
        EXPECT_EQ(captionOf(window, Control::Label2), shown);
    }
    // The result buttons' two lines fit their labels as the game lays them out.
    window.setWidth(Control::Label2, 1215);
    window.setCaption(Control::Label2, "Computer\n\rgewinnt");
    auto& label = static_cast<QLabel&>(window.widget(Control::Label2));
    EXPECT_LE(label.heightForWidth(label.width()), label.height());
}

TEST(QtWindow, ControlsTakeClicksOnlyWhileShownAndEnabled) {
    QtWindow window;
    EventLog log(window);
    showAndWait(window);

    clickAt(window, Control::Label1);
    clickAt(window, Control::Command2);
    clickAt(window, Control::Label7);  // hidden
    EXPECT_EQ(log.take(), (Events{"click Label1", "click Command2"}));

    window.setEnabled(Control::Label1, false);
    window.setShown(Control::Command2, false);
    window.setShown(Control::Label7, true);
    clickAt(window, Control::Label1);
    clickAt(window, Control::Command2);
    clickAt(window, Control::Label7);
    EXPECT_EQ(log.take(), (Events{"click Label7"}));

    // A disabled label greys its black caption, readably on the yellow of the turn label.
    window.setBackColour(Control::Label1, Colour::Yellow);
    window.setTextColour(Control::Label1, Colour::Black);
    EXPECT_GE(darkestGrey(window, Control::Label1), 100);
    EXPECT_LE(darkestGrey(window, Control::Label1), 170);
    window.setEnabled(Control::Label1, true);
    EXPECT_LT(darkestGrey(window, Control::Label1), 40);
    EXPECT_EQ(backgroundOf(window, Control::Label1), yellow);
}

TEST(QtWindow, CheckBoxesTickByClicksAndReportEveryChangeOfState) {
    QtWindow window;
    EventLog log(window);
    showAndWait(window);
    auto& box = static_cast<QCheckBox&>(window.widget(Control::Check2));

    struct Step {
        const char* action;
        int state;  // -1: a click
        int after;
        Qt::CheckState shown;
        Events events;
    };
    const Step steps[] = {
        {"click on 0", -1, 1, Qt::Checked, {"change Check2 1"}},
        {"click on 1", -1, 0, Qt::Unchecked, {"change Check2 0"}},
        {"grey from the program", 2, 2, Qt::PartiallyChecked, {"change Check2 2"}},
        {"grey again", 2, 2, Qt::PartiallyChecked, {}},
        {"click on grey", -1, 0, Qt::Unchecked, {"change Check2 0"}},
        {"0 again", 0, 0, Qt::Unchecked, {}},
        {"1 from the program", 1, 1, Qt::Checked, {"change Check2 1"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.action);
        if (step.state < 0) {
            clickAt(window, Control::Check2);
        } else {
            window.setCheckState(Control::Check2, step.state);
        }
        EXPECT_EQ(log.take(), step.events);
        EXPECT_EQ(window.checkState(Control::Check2), step.after);
        EXPECT_EQ(box.checkState(), step.shown);
    }
}

TEST(QtWindow, KeysZeroToSixAndCClickTheirControlWhileItIsShownAndEnabled) {
    QtWindow window;
    EventLog log(window);
    showAndWait(window);
    // A key reaches the window through whatever control has the focus.
    QWidget& focus = window.widget(Control::Command9);

    for (int column = 0; column < 7; ++column) pressKey(focus, Qt::Key(Qt::Key_0 + column));
    pressKey(focus, Qt::Key_C);
    EXPECT_EQ(log.take(),
              (Events{"click Command2", "click Command3", "click Command4", "click Command5",
                      "click Command6", "click Command7", "click Command8", "click Label1"}));

    window.setEnabled(Control::Command3, false);
    window.setShown(Control::Command5, false);
    window.setEnabled(Control::Label1, false);
    pressKey(focus, Qt::Key_1);
    pressKey(focus, Qt::Key_3);
    pressKey(focus, Qt::Key_7);
    pressKey(focus, Qt::Key_C);
    pressKey(focus, Qt::Key_4, Qt::ControlModifier);
    pressKey(focus, Qt::Key_4, {}, true);
    pressKey(focus, Qt::Key_6, Qt::KeypadModifier);
    EXPECT_EQ(log.take(), (Events{"click Command8"}));
    window.setEnabled(Control::Label1, true);
    window.setShown(Control::Label1, false);
    pressKey(focus, Qt::Key_C);
    pressKey(window.widget(Control::Check1), Qt::Key_C, Qt::ShiftModifier);
    EXPECT_EQ(log.take(), Events{});
    EXPECT_TRUE(window.isShown(Control::Command2));
    EXPECT_FALSE(window.isShown(Control::Command5));
}

TEST(QtWindow, RefusesEveryCloseRequestUntilTheProgramEnds) {
    QtWindow window;
    EventLog log(window);
    showAndWait(window);
    QWidget& form = window.widget(Control::Form1);

    EXPECT_FALSE(form.windowHandle()->close());
    EXPECT_FALSE(form.close());
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(window.ended());

    // The running program ends with the window, and the game hears nothing more.
    QTimer::singleShot(0, [&window] { window.endProgram(); });
    QTimer::singleShot(5000, [] { QApplication::exit(1); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(window.ended());
    EXPECT_FALSE(form.isVisible());
    window.setCheckState(Control::Check1, 1);
    EXPECT_EQ(log.take(), Events{});
}

// Whether the window, frame included, lies wholly in the available area of one screen.
bool onOneScreen(const QWidget& form) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(), [&](const QScreen* screen) {
        return screen->availableGeometry().contains(form.frameGeometry());
    });
}

// Places stored by an earlier run, restored before the window is first shown as start-up does.
// The test's screens (see main) lie side by side at different heights; their sizes in logical
// pixels halve at pixel ratio 2, so a place stored at ratio 1 may hang off the screen.
TEST(QtWindow, RestoresAStoredPlaceWhollyOnOneScreen) {
    const QRect right = QGuiApplication::screens().at(1)->availableGeometry();
    const struct {
        const char* place;
        QPoint stored;  // pixels
    } cases[] = {
        {"inside the left screen", {100, 200}},
        {"at the bottom right corner of the right screen", right.bottomRight()},
        {"below the right screen, as stored at ratio 1", {right.right() - 200, 1100}},
        {"off every screen", {-10000, 6000}},
    };
    for (const auto& [place, stored] : cases) {
        SCOPED_TRACE(place);
        QtWindow window;
        window.setPosition({twipsOf(stored.x()), twipsOf(stored.y())});
        showAndWait(window);
        const QWidget& form = window.widget(Control::Form1);
        EXPECT_TRUE(onOneScreen(form))
            << form.frameGeometry().x() << ", " << form.frameGeometry().y();
    }

    // A place that fits is kept exactly, in twips too.
    QtWindow window;
    window.setPosition({1500, 3000});
    showAndWait(window);
    EXPECT_EQ(window.widget(Control::Form1).pos(), QPoint(100, 200));
    EXPECT_EQ(window.position().value().left, 1500);
    EXPECT_EQ(window.position().value().top, 3000);
}

// Counts the runs of white pixels along a line through the icon: one per cell crossed.
int whiteRuns(const QImage& icon, QPoint from, QPoint step) {
    int runs = 0;
    bool inWhite = false;
    for (QPoint at = from; icon.rect().contains(at); at += step) {
        const bool white = icon.pixelColor(at) == QColor(Qt::white);
        runs += white && !inWhite ? 1 : 0;
        inWhite = white;
    }
    return runs;
}

// Drawn at each size, not scaled: only the three colours, a blue frame, and 7 x 6 cells that
// small sizes must not merge.
TEST(GameIcon, IsDrawnAtEverySizeOfTheIconThemeWithAllItsCells) {
    for (const int size : gameIconSizes) {
        SCOPED_TRACE(size);
        const QImage icon = gameIcon(size);
        ASSERT_EQ(icon.size(), QSize(size, size));
        std::set<QRgb> colours;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) colours.insert(icon.pixelColor(x, y).rgb());
        }
        EXPECT_EQ(colours, (std::set<QRgb>{blue.rgb(), red.rgb(), white.rgb()}));
        EXPECT_EQ(icon.pixelColor(0, 0), blue);
        EXPECT_EQ(icon.pixelColor(size - 1, size / 2), blue);
        // Lines through the top left cell cross every column and every row.
        int corner = 0;
        while (corner < size && icon.pixelColor(corner, corner) != white) ++corner;
        EXPECT_EQ(whiteRuns(icon, {0, corner}, {1, 0}), 7);
        EXPECT_EQ(whiteRuns(icon, {corner, 0}, {0, 1}), 6);
    }
}

// Windows draws its own icon from the icon file; every picture in it is the window's icon at that
// size, from the title bar's 16 pixels to the largest view's 256.
TEST(GameIcon, TheWindowsIconFileHoldsTheSamePictureAtEachOfItsSizes) {
    QImageReader file(WINDOWS_ICON_FILE);
    std::vector<int> sizes;
    do {
        const QImage picture = file.read();
        ASSERT_FALSE(picture.isNull()) << file.errorString().toStdString();
        const int size = picture.width();
        sizes.push_back(size);
        EXPECT_EQ(picture.convertToFormat(QImage::Format_RGB32),
                  gameIcon(size).convertToFormat(QImage::Format_RGB32))
            << size;
    } while (file.jumpToNextImage());
    ASSERT_FALSE(sizes.empty());
    EXPECT_EQ(sizes.front(), 16);
    EXPECT_EQ(sizes.back(), 256);
}

// The controls that react to a click.
constexpr std::array clickableControls = {
    Control::Command2, Control::Command3, Control::Command4, Control::Command5, Control::Command6,
    Control::Command7, Control::Command8, Control::Label1,   Control::Label2,   Control::Label3,
    Control::Label4,   Control::Label7,   Control::Command9, Control::Command1, Control::Check1,
    Control::Check2,   Control::Check3,
};

QAccessibleInterface& accessibleOf(QtWindow& window, Control control) {
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(&window.widget(control));
    EXPECT_NE(view, nullptr) << nameOf(control);
    return *view;
}

// A screen reader presses a control with its action: toggle for a check box, press for the rest.
QString pressActionOf(Control control) {
    return kindOf(control) == ControlKind::CheckBox ? QAccessibleActionInterface::toggleAction()
                                                    : QAccessibleActionInterface::pressAction();
}

TEST(QtWindow, AScreenReaderFindsEveryClickableControlByItsOwnNameAndPressesItLikeAClick) {
    QtWindow window;
    EventLog log(window);
    showAndWait(window);
    std::set<QString> names;
    for (const Control control : clickableControls) {
        SCOPED_TRACE(nameOf(control));
        window.setShown(control, true);
        window.setEnabled(control, true);
        QAccessibleInterface& view = accessibleOf(window, control);
        const QString name = view.text(QAccessible::Name);
        EXPECT_FALSE(name.isEmpty());
        EXPECT_TRUE(names.insert(name).second) << name.toStdString();
        const bool checkBox = kindOf(control) == ControlKind::CheckBox;
        EXPECT_EQ(view.role(), checkBox ? QAccessible::CheckBox : QAccessible::Button);
        ASSERT_NE(view.actionInterface(), nullptr);
        ASSERT_TRUE(view.actionInterface()->actionNames().contains(pressActionOf(control)));
        view.actionInterface()->doAction(pressActionOf(control));
        EXPECT_EQ(log.takeWhenHeard(),
                  Events{(checkBox ? "change " : "click ") + std::string(nameOf(control)) +
                         (checkBox ? " 1" : "")});
    }

    // A disabled label offers no press, and a press does nothing.
    window.setEnabled(Control::Label1, false);
    QAccessibleInterface& turn = accessibleOf(window, Control::Label1);
    EXPECT_FALSE(turn.actionInterface()->actionNames().contains(pressActionOf(Control::Label1)));
    turn.actionInterface()->doAction(pressActionOf(Control::Label1));
    EXPECT_EQ(log.take(), Events{});

    // The labels above the switches only explain them; the window and the board are no buttons.
    for (const Control label : {Control::Label5, Control::Label6, Control::Label8}) {
        EXPECT_EQ(accessibleOf(window, label).role(), QAccessible::StaticText) << nameOf(label);
    }
    EXPECT_EQ(accessibleOf(window, Control::Form1).role(), QAccessible::Window);
    EXPECT_EQ(accessibleOf(window, Control::Bild1).role(), QAccessible::Graphic);
    EXPECT_EQ(accessibleOf(window, Control::Bild1).text(QAccessible::Name), "Spielbrett");
}

// Labels and the board draw their focus themselves; buttons and check boxes leave it to the style.
TEST(QtWindow, PressableLabelsAndTheBoardShowTheirFocus) {
    QtWindow window;
    showAndActivate(window);
    for (const Control control : {Control::Label3, Control::Label2, Control::Bild1}) {
        SCOPED_TRACE(nameOf(control));
        QWidget& widget = window.widget(control);
        widget.clearFocus();
        const QImage unfocused = grabbed(widget);
        widget.setFocus(Qt::TabFocusReason);
        EXPECT_NE(grabbed(widget), unfocused);
    }
}

// The board as the game draws it: a box, a hole and a piece.
void drawBoardWithOnePiece(QtWindow& window) {
    window.clearSurface();
    window.drawFilledBox(250, 250, 5000, 4350, Colour::LightBlue);
    window.drawCircle(600, 600, 200, Colour::Black);
    window.drawCircle(1275, 600, 200, Colour::Yellow);
}

// The surface's pixels along its width at one height that have the given colour.
int pixelsInRow(const QImage& image, int twipsDown, const QColor& colour) {
    const int y = static_cast<int>(twipsDown * image.devicePixelRatio() / twipsPerPixel);
    int count = 0;
    for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == colour ? 1 : 0;
    return count;
}

// Whether the two device pixels of a pair ever differ. A drawing made at ratio 1 and scaled to a
// screen of ratio 2 repeats every pixel, so it never has.
bool pixelPairsDiffer(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x + 1 < image.width(); x += 2) {
            if (image.pixel(x, y) != image.pixel(x + 1, y)) return true;
        }
    }
    return false;
}

TEST(QtWindow, TheSurfaceKeepsItsDrawingSharpAtTheScreensPixelRatio) {
    QtWindow window;
    // The game widens the surface and draws on it before the window is first shown.
    window.setWidth(Control::Bild1, 5250);
    drawBoardWithOnePiece(window);
    showAndWait(window);

    const QImage surface = grabbed(window.widget(Control::Bild1));
    const qreal ratio = window.widget(Control::Form1).devicePixelRatioF();
    EXPECT_EQ(surface.size(), QSize(350, 310) * ratio);
    const std::pair<Point, QColor> expected[] = {
        {{300, 300}, blue},    {{4950, 2000}, blue},  {{5150, 2000}, white},
        {{600, 600}, black},   {{800, 600}, black},   {{1275, 600}, black},
        {{1475, 600}, yellow}, {{1075, 600}, yellow}, {{1275, 4500}, white},
    };
    for (const auto& [point, colour] : expected) {
        EXPECT_EQ(colourAt(surface, point), colour) << point.x << ", " << point.y;
    }
    // Both sides of the ring, 10 pixels each, in whole device pixels; edges may blend.
    EXPECT_NEAR(pixelsInRow(surface, 600, yellow), 2 * 10 * ratio, 2 * ratio);
    EXPECT_TRUE(pixelPairsDiffer(surface));

    window.clearSurface();
    window.widget(Control::Bild1).clearFocus();  // the focus frame is not part of the drawing
    EXPECT_EQ(pixelsInRow(grabbed(window.widget(Control::Bild1)), 600, white), surface.width());
}

TEST(QtWindow, DraggingOnTheSurfaceMovesOnlyAnOutlineOfIt) {
    QtWindow window;
    EventLog log(window);
    showAndWait(window);
    QWindow* screenWindow = window.widget(Control::Form1).windowHandle();
    const QRect surface = window.widget(Control::Bild1).geometry();
    const QPoint start = surface.center();
    const QPoint moved(40, 30);

    QTest::mousePress(screenWindow, Qt::LeftButton, {}, start);
    QTest::mouseMove(screenWindow, start + moved);
    auto* outline = window.widget(Control::Form1).findChild<QRubberBand*>();
    ASSERT_NE(outline, nullptr);
    EXPECT_TRUE(outline->isVisible());
    EXPECT_EQ(outline->geometry(), surface.translated(moved));

    QTest::mouseRelease(screenWindow, Qt::LeftButton, {}, start + moved);
    EXPECT_FALSE(outline->isVisible());
    EXPECT_EQ(window.widget(Control::Bild1).geometry(), surface);
    EXPECT_EQ(log.take(), Events{});
}

TEST(QtWindow, ShowsAnErrorInAModalMessageBox) {
    QtWindow window;
    QString title, text;
    bool modal = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        modal = box->isModal();
        box->accept();
    });
    window.showError("Die Datei \"Quarlik.cfg\" ist unlesbar; das Spiel geht weiter.");
    EXPECT_EQ(title, "STEINFALL");
    EXPECT_EQ(text, "Die Datei \"Quarlik.cfg\" ist unlesbar; das Spiel geht weiter.");
    EXPECT_TRUE(modal);
}

// A whole session as a person plays it, in a folder of the game's own.
class GameThroughTheWindow : public testing::Test {
protected:
    // Every number a test draws lets the human side begin and a computed move start looking at
    // column 0; no test here draws more than a dozen.
    GameThroughTheWindow() { random.numbers.assign(12, ScriptedRandom::forColumn(0)); }

    std::filesystem::path folderPath() const { return folder_.path().toStdString(); }

    FixedClock clock;
    ScriptedRandom random;

private:
    QTemporaryDir folder_;
};

// The controls shown, in the order of their names; a disabled one is marked with a minus.
std::string shownControls(const QtWindow& window) {
    std::string shown;
    for (int number = static_cast<int>(Control::Bild1); number < controlCount; ++number) {
        const auto control = static_cast<Control>(number);
        if (!window.isShown(control)) continue;
        if (!shown.empty()) shown += ' ';
        shown += nameOf(control);
        if (!window.widget(control).isEnabled()) shown += '-';
    }
    return shown;
}

// The hole or piece of the last move, on the surface.
Point lastMove(const Form1& game) {
    const Form1State& state = game.state();
    return holeCentre(state.Spalte, fillHeight(state.Feld, state.Spalte) - 1);
}

// A piece is a ring in its side's colour around a black centre.
void expectPiece(QtWindow& window, Point centre, const QColor& colour) {
    const QImage surface = grabbed(window.widget(Control::Bild1));
    EXPECT_EQ(colourAt(surface, {centre.x + holeRadius, centre.y}), colour);
    EXPECT_EQ(colourAt(surface, {centre.x, centre.y - holeRadius}), colour);
    EXPECT_EQ(colourAt(surface, centre), black);
}

void expectTurnLabel(QtWindow& window, const char* caption, const QColor& back,
                     const QColor& text) {
    EXPECT_EQ(captionOf(window, Control::Label1), caption);
    EXPECT_EQ(backgroundOf(window, Control::Label1), back);
    EXPECT_EQ(textColourOf(window, Control::Label1), text);
}

void expectSwitch(QtWindow& window, Control checkBox, int state, const char* caption) {
    EXPECT_EQ(window.checkState(checkBox), state) << nameOf(checkBox);
    EXPECT_EQ(captionOf(window, checkBox), caption) << nameOf(checkBox);
}

TEST_F(GameThroughTheWindow, PlaysASessionFromStartUpToTheExitButtonAndStartsAgain) {
    const Point firstHole = holeCentre(0, 0);
    const Point humanMove = holeCentre(3, 0);
    {
        QtWindow window;
        Form1 game(window, clock, random, folderPath());
        game.startUp();
        ASSERT_FALSE(window.ended());
        showAndWait(window);

        // The first start: every switch on, the human side on turn, an empty board.
        EXPECT_EQ(window.widget(Control::Form1).windowTitle(), "STEINFALL - V2.6");
        EXPECT_EQ(shownControls(window),
                  "Bild1 Command2 Command3 Command4 Command5 Command6 Command7 Command8 Label1- "
                  "Label2 Label3 Label4 Label5 Label6 Label8 Check1 Check2 Check3");
        expectTurnLabel(window, "Spieler", yellow, black);
        expectSwitch(window, Control::Check1, 1, "aktiv");
        expectSwitch(window, Control::Check2, 1, "berechnen");
        EXPECT_EQ(captionOf(window, Control::Label2), "Computer\ngewinnt");
        EXPECT_EQ(backgroundOf(window, Control::Label2), red);
        EXPECT_EQ(textColourOf(window, Control::Label2), white);
        EXPECT_EQ(backgroundOf(window, Control::Label3), yellow);
        EXPECT_EQ(backgroundOf(window, Control::Label4), grey);
        EXPECT_EQ(window.widget(Control::Bild1).geometry(), QRect(7, 7, 350, 310));
        EXPECT_EQ(window.widget(Control::Command8).geometry().left(), 303);
        const QImage board = grabbed(window.widget(Control::Bild1));
        EXPECT_EQ(colourAt(board, firstHole), black);
        EXPECT_EQ(colourAt(board, {firstHole.x + holeRadius, firstHole.y}), black);
        EXPECT_EQ(colourAt(board, {300, 300}), blue);
        EXPECT_EQ(colourAt(board, {5150, 300}), white);

        // Without a second player the column buttons wait while the computer is on turn.
        clickAt(window, Control::Check1);
        expectSwitch(window, Control::Check1, 0, "nicht aktiv");
        clickAt(window, Control::Command5);
        expectPiece(window, humanMove, yellow);
        expectTurnLabel(window, "Computer", red, white);
        EXPECT_EQ(shownControls(window),
                  "Bild1 Command2- Command3- Command4- Command5- Command6- Command7- Command8- "
                  "Label1 Label2 Label3 Label4 Label5 Label6 Label8 Check1 Check2 Check3");

        // The computer's computed move, and a reward for it.
        clickAt(window, Control::Label1);
        expectPiece(window, lastMove(game), red);
        expectTurnLabel(window, "Spieler", yellow, black);
        EXPECT_TRUE(window.isShown(Control::Label7));
        EXPECT_EQ(backgroundOf(window, Control::Label7), red);
        clickAt(window, Control::Label7);
        EXPECT_FALSE(window.isShown(Control::Label7));

        // A second player takes over the computer's side: a key for the human, a click for
        // the computer.
        clickAt(window, Control::Check1);
        pressKey(window.widget(Control::Form1), Qt::Key_2);
        expectPiece(window, lastMove(game), yellow);
        EXPECT_EQ(game.state().Spalte, 2);
        clickAt(window, Control::Command8);
        expectPiece(window, lastMove(game), red);
        EXPECT_EQ(game.state().Spalte, 6);
        EXPECT_EQ(game.state().Runde, 4);

        // A result right after the computer's side moved: the exit button covers "Guter Zug".
        clickAt(window, Control::Label2);
        EXPECT_EQ(shownControls(window),
                  "Bild1 Command1 Command2 Command3 Command4 Command5 Command6 Command7 "
                  "Command8 Command9 Label1- Label5 Label6 Label7 Label8 Check1 Check2 Check3");
        QWidget& goodMove = window.widget(Control::Label7);
        EXPECT_EQ(window.widget(Control::Form1).childAt(goodMove.geometry().center()),
                  &window.widget(Control::Command1));

        // A new game clears the board and hides the buttons until the next result.
        clickAt(window, Control::Command9);
        EXPECT_EQ(colourAt(grabbed(window.widget(Control::Bild1)),
                           {humanMove.x + holeRadius, humanMove.y}),
                  black);
        EXPECT_EQ(shownControls(window),
                  "Bild1 Command2 Command3 Command4 Command5 Command6 Command7 Command8 Label1- "
                  "Label2 Label3 Label4 Label5 Label6 Label8 Check1 Check2 Check3");

        // The settings the next start finds: a switch off and the window moved.
        clickAt(window, Control::Check3);
        window.widget(Control::Form1).move(120, 90);
        clickAt(window, Control::Label4);
        clickAt(window, Control::Command1);
        EXPECT_TRUE(window.ended());
        EXPECT_FALSE(window.widget(Control::Form1).isVisible());
    }

    QtWindow window;
    Form1 game(window, clock, random, folderPath());
    game.startUp();
    EXPECT_EQ(window.position().value().left, 1800);
    EXPECT_EQ(window.position().value().top, 1350);
    expectSwitch(window, Control::Check1, 1, "aktiv");
    expectSwitch(window, Control::Check2, 1, "berechnen");
    expectSwitch(window, Control::Check3, 0, "nicht aktiv");
}

TEST_F(GameThroughTheWindow, EndsBeforeShowingTheWindowWhenItsFolderIsUnusable) {
    const std::filesystem::path notAFolder = folderPath() / "Datei";
    std::ofstream(notAFolder) << "kein Ordner";
    QString message;
    QTimer::singleShot(0, [&message] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        message = box->text();
        box->accept();
    });

    QtWindow window;
    Form1 game(window, clock, random, notAFolder);
    game.startUp();
    EXPECT_TRUE(window.ended());
    EXPECT_TRUE(message.startsWith("STEINFALL kann in seinem Ordner")) << message.toStdString();
    EXPECT_FALSE(window.widget(Control::Form1).isVisible());
}

// Every file in a folder with its bytes.
std::map<std::string, std::string> filesIn(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream file(entry.path(), std::ios::binary);
        files[entry.path().filename()] = {std::istreambuf_iterator<char>(file), {}};
    }
    return files;
}

// Presses Tab until the control has the focus.
void tabTo(QtWindow& window, Control control) {
    QWindow* screenWindow = window.widget(Control::Form1).windowHandle();
    for (int presses = 0; presses <= controlCount && !window.widget(control).hasFocus();
         ++presses) {
        QTest::keyClick(screenWindow, Qt::Key_Tab);
    }
    ASSERT_TRUE(window.widget(control).hasFocus()) << "Tab does not reach " << nameOf(control);
}

// One step of a session: the control and the key that presses it. A digit key needs no focus.
struct Step {
    Control control;
    Qt::Key key;
};

// Start-up, a computed move and its reward, a switch, a result, "Neustart", a move by the digit
// key, another result and "C I A O". Each game begins with the human side.
constexpr Step session[] = {
    {Control::Command5, Qt::Key_Space}, {Control::Label1, Qt::Key_Return},
    {Control::Label7, Qt::Key_Space},   {Control::Check1, Qt::Key_Space},
    {Control::Command3, Qt::Key_Enter}, {Control::Label1, Qt::Key_Space},
    {Control::Label3, Qt::Key_Return},  {Control::Command9, Qt::Key_Space},
    {Control::Command4, Qt::Key_2},     {Control::Label4, Qt::Key_Enter},
    {Control::Check3, Qt::Key_Return},  {Control::Command1, Qt::Key_Return},
};

class SessionThroughTheWindow : public GameThroughTheWindow {
protected:
    void playByMouse(const std::filesystem::path& folder) {
        QtWindow window;
        Form1 game(window, clock, random, folder);
        game.startUp();
        showAndWait(window);
        for (const Step& step : session) clickAt(window, step.control);
        EXPECT_TRUE(window.ended());
    }

    void playByKeyboard(const std::filesystem::path& folder) {
        QtWindow window;
        Form1 game(window, clock, random, folder);
        game.startUp();
        showAndActivate(window);
        QWindow* screenWindow = window.widget(Control::Form1).windowHandle();
        for (const Step& step : session) {
            SCOPED_TRACE(nameOf(step.control));
            const bool digit = step.key >= Qt::Key_0 && step.key <= Qt::Key_6;
            if (!digit) {
                ASSERT_NO_FATAL_FAILURE(tabTo(window, step.control));
            }
            QTest::keyClick(screenWindow, step.key);
            if (step.control == Control::Label1) expectFocusOnTheDescribedBoard(window, game);
        }
        EXPECT_TRUE(window.ended());
    }

    // After the computer's move the turn label is disabled; the focus goes to the board, whose
    // description a screen reader then reads.
    static void expectFocusOnTheDescribedBoard(QtWindow& window, const Form1& game) {
        QWidget& board = window.widget(Control::Bild1);
        EXPECT_TRUE(board.hasFocus());
        EXPECT_EQ(board.accessibleDescription().toStdString(), describeBoard(game.state().Feld));
        EXPECT_NE(board.accessibleDescription().indexOf("Computer"), -1);
    }
};

TEST_F(SessionThroughTheWindow, TheKeyboardAlonePlaysASessionAndWritesWhatClicksWrite) {
    QTemporaryDir clickedFolder;
    playByMouse(clickedFolder.path().toStdString());
    playByKeyboard(folderPath());
    const auto clicked = filesIn(clickedFolder.path().toStdString());
    EXPECT_EQ(filesIn(folderPath()), clicked);
    EXPECT_NE(clicked.at("Quarlik.log").find("Spielende"), std::string::npos);
}

// A compositor may maximise the window all the same; wayland_test.sh runs this under one. The
// window returns to its size, the game goes on, and "C I A O" saves the stored place again, also
// where the window system tells no program where its window is.
TEST_F(GameThroughTheWindow, AMaximisedWindowReturnsToItsSizeAndTheGameGoesOn) {
    const std::string settings =
        "Quarlik.cfg\r\n-----------\r\n 2400 \r\n 1800 \r\n 1 \r\n 1 \r\n 1 \r\n";
    std::ofstream(folderPath() / "Quarlik.cfg", std::ios::binary) << settings;
    QtWindow window;
    Form1 game(window, clock, random, folderPath());
    game.startUp();
    showAndWait(window);  // a compositor without a keyboard activates no window
    QWidget& form = window.widget(Control::Form1);
    QWindow* screenWindow = form.windowHandle();
    const QSize size = form.size();

    QTest::keyClick(screenWindow, Qt::Key_3);
    form.showMaximized();
    const auto restored = [&] {
        return form.windowState() == Qt::WindowNoState && form.size() == size;
    };
    EXPECT_TRUE(QTest::qWaitFor(restored));
    QTest::qWait(500);  // for anything else the window system sends
    EXPECT_TRUE(restored());
    QTest::keyClick(screenWindow, Qt::Key_4);
    EXPECT_EQ(game.state().Runde, 2);

    clickAt(window, Control::Label4);
    clickAt(window, Control::Command1);
    EXPECT_TRUE(window.ended());
    EXPECT_EQ(filesIn(folderPath()).at("Quarlik.cfg"), settings);
}

// What a screen reader hears of: the focus moving to a control, and news appearing. Qt's
// offscreen platform has no screen reader to send accessible events to, so they are taken where
// Qt makes them: a widget taking the focus becomes Focus, and a notification starting to show
// becomes ObjectShow, which a screen reader reads out.
class HeardEvents final : public QObject {
public:
    HeardEvents() { QApplication::instance()->installEventFilter(this); }

    // What came since the last look, once queued events have been handled, from the last move
    // of the focus on: a screen reader cuts off what it is saying for what it hears next, so a
    // moment ends in what it says last. Qt may first pass the focus along controls that a press
    // disables.
    Events take() {
        QCoreApplication::processEvents();
        const Events heard = std::exchange(heard_, {});
        const auto lastFocus = std::find_if(heard.rbegin(), heard.rend(), [](const auto& event) {
            return event.starts_with("focus ");
        });
        return {lastFocus == heard.rend() ? heard.begin() : std::prev(lastFocus.base()),
                heard.end()};
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (!object->isWidgetType()) return false;
        if (event->type() == QEvent::FocusIn) {
            heard_.push_back("focus " + object->objectName().toStdString());
        } else if (event->type() == QEvent::Show) {
            const QAccessibleInterface* view = QAccessible::queryAccessibleInterface(object);
            if (view != nullptr && view->role() == QAccessible::Notification) {
                heard_.push_back("news " + view->text(QAccessible::Name).toStdString());
            }
        }
        return false;
    }

private:
    Events heard_;
};

TEST_F(GameThroughTheWindow, AScreenReaderHearsTheTurnEachMoveAndAResultAfterAnyMoveOfTheFocus) {
    HeardEvents heard;
    QtWindow window;
    Form1 game(window, clock, random, folderPath());
    game.startUp();
    EXPECT_EQ(heard.take(), Events{}) << "nobody listens before the window is active";
    showAndActivate(window);
    EXPECT_EQ(heard.take(), (Events{"focus Bild1", "news Neues Spiel. Am Zug: Spieler."}));
    QWindow* screenWindow = window.widget(Control::Form1).windowHandle();

    // Without a second player the column buttons close after the player's move, and the focus
    // leaves the pressed one for the board before the news comes.
    clickAt(window, Control::Check1);
    ASSERT_NO_FATAL_FAILURE(tabTo(window, Control::Command6));
    heard.take();
    QTest::keyClick(screenWindow, Qt::Key_Space);
    EXPECT_EQ(heard.take(), (Events{"focus Bild1", "news Spieler: Spalte 4. Am Zug: Computer."}));

    QTest::keyClick(screenWindow, Qt::Key_C);
    EXPECT_EQ(heard.take(), Events{"news Computer: Spalte " + std::to_string(game.state().Spalte) +
                                   ". Am Zug: Spieler."});
    QTest::keyClick(screenWindow, Qt::Key_3);
    EXPECT_EQ(heard.take(), Events{"news Spieler: Spalte 3. Am Zug: Computer."});

    // A switch is no news; its own state is what a screen reader reads of it.
    clickAt(window, Control::Check3);
    EXPECT_EQ(heard.take(), Events{"focus Check3"});

    ASSERT_NO_FATAL_FAILURE(tabTo(window, Control::Label3));
    heard.take();
    QTest::keyClick(screenWindow, Qt::Key_Space);
    EXPECT_EQ(heard.take(),
              (Events{"focus Bild1", "news Spieler gewinnt. Weiter mit Neustart oder C I A O."}));

    // The whole board stays for whoever gives it the focus.
    ASSERT_NO_FATAL_FAILURE(tabTo(window, Control::Command9));
    ASSERT_NO_FATAL_FAILURE(tabTo(window, Control::Bild1));
    EXPECT_EQ(heard.take(), Events{"focus Bild1"});
    EXPECT_EQ(accessibleOf(window, Control::Bild1).text(QAccessible::Description).toStdString(),
              describeBoard(game.state().Feld));
}

TEST_F(GameThroughTheWindow, F1ShowsTheHelpAsStartUpWroteItAndChangesNothing) {
    QtWindow window;
    Form1 game(window, clock, random, folderPath());
    game.startUp();
    showAndActivate(window);
    const auto files = filesIn(folderPath());
    const std::string shown = shownControls(window);

    QString text;
    bool readOnly = false, modal = false, scrolls = false;
    QTimer::singleShot(0, [&] {
        auto* help = qobject_cast<HelpDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(help, nullptr);
        text = help->textView().toPlainText();
        readOnly = help->textView().isReadOnly();
        modal = help->isModal();
        scrolls = help->textView().verticalScrollBar()->maximum() > 0;
        QTest::keyClick(help->windowHandle(), Qt::Key_Escape);
    });
    QTest::keyClick(window.widget(Control::Form1).windowHandle(), Qt::Key_F1);

    // The keys come first, then the files' text as it stands in them.
    const QString keys = QString::fromStdString(std::string(keysHelp()));
    EXPECT_TRUE(keys.contains("\n0 bis 6: ") && keys.contains("\nC: ")) << keys.toStdString();
    ASSERT_TRUE(text.startsWith(keys + '\n'));
    const std::string written = files.at("Anleitung.txt") + "\r\n" + files.at("Liesmich.txt");
    EXPECT_EQ(text.mid(keys.size() + 1),
              QString::fromStdString(windows1252ToUtf8(written)).replace("\r\n", "\n"));
    EXPECT_TRUE(text.contains("Viel Spaß beim Spielen"));
    EXPECT_TRUE(readOnly);
    EXPECT_TRUE(modal);
    EXPECT_TRUE(scrolls);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(filesIn(folderPath()), files);
    EXPECT_EQ(shownControls(window), shown);
}

// The message boxes on the screen.
std::vector<QMessageBox*> shownMessageBoxes() {
    std::vector<QMessageBox*> boxes;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (box != nullptr && box->isVisible()) boxes.push_back(box);
    }
    return boxes;
}

TEST_F(GameThroughTheWindow, ACloseRequestKeepsTheGameAndItsFilesAndExplainsHowItEndsOnce) {
    QtWindow window;
    Form1 game(window, clock, random, folderPath());
    game.startUp();
    showAndWait(window);
    clickAt(window, Control::Command5);
    const auto files = filesIn(folderPath());
    const std::string shown = shownControls(window);
    QWidget& form = window.widget(Control::Form1);

    EXPECT_FALSE(form.windowHandle()->close());  // the title bar's button
    EXPECT_FALSE(form.close());                  // and again, while the hint is open
    const std::vector<QMessageBox*> boxes = shownMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes.front()->text().contains("„C I A O“"));
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(window.ended());
    EXPECT_EQ(game.state().Runde, 1);
    EXPECT_EQ(shownControls(window), shown);
    EXPECT_EQ(filesIn(folderPath()), files);
    boxes.front()->accept();
}

}  // namespace
}  // namespace steinfall

// Two screens side by side at different heights, large enough for the window at pixel ratio 2.
const char* const screens = R"({"screens": [
    {"name": "links", "x": 0, "y": 0, "width": 1600, "height": 1200},
    {"name": "rechts", "x": 1600, "y": 240, "width": 1280, "height": 1024}]})";

int main(int argc, char* argv[]) {
    QTemporaryDir configFolder;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        const QString config = configFolder.filePath("screens.json");
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly) || file.write(screens) < 0) return 1;
        file.close();
        qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
    }
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// The Qt window's controls on their own: their layout and captions, the clicks and keys they take,
// the place the window is restored to, and how it refuses to close and shows an error.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "WindowTesting.h"
#include "ui/Layout.h"

namespace steinfall {
namespace {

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

// sway's answer to a command, as JSON.
QJsonDocument swaymsg(const QStringList& arguments) {
    QProcess sway;
    sway.start("swaymsg", arguments);
    EXPECT_TRUE(sway.waitForFinished()) << arguments.join(' ').toStdString();
    return QJsonDocument::fromJson(sway.readAllStandardOutput());
}

// The node of sway's tree below this one that holds this program's window; empty if none does.
QJsonObject swayWindowIn(const QJsonObject& node) {
    if (node["pid"].toInteger() == QCoreApplication::applicationPid()) return node;
    for (const char* children : {"nodes", "floating_nodes"}) {
        for (const QJsonValue child : node[children].toArray()) {
            if (QJsonObject found = swayWindowIn(child.toObject()); !found.isEmpty()) return found;
        }
    }
    return {};
}

QSize sizeOf(const QJsonValue& rect) {
    return {rect["width"].toInt(), rect["height"].toInt()};
}

// sway floats a window of fixed size at that size. Tiled all the same, here on a low screen, the
// window shows every control within the tile it is given; sway_test.sh runs this under sway.
TEST(OnSway, FloatsTheWindowAtItsSizeAndKeepsEveryControlWithinASmallerTile) {
    if (qEnvironmentVariableIsEmpty("SWAYSOCK") ||
        !QGuiApplication::platformName().startsWith("wayland")) {
        GTEST_SKIP() << "not under sway";
    }
    QtWindow window;
    window.setCaption(Control::Form1, "STEINFALL");
    showAndWait(window);
    QWidget& form = window.widget(Control::Form1);
    const QSize own = form.size();
    const auto swayWindow = [] { return swayWindowIn(swaymsg({"-t", "get_tree"}).object()); };
    // sway gives the window the size it asked for once it has the window's first frame.
    ASSERT_TRUE(QTest::qWaitFor([&] { return sizeOf(swayWindow()["window_rect"]) == own; }));
    EXPECT_EQ(swayWindow()["type"].toString(), "floating_con");

    swaymsg({"output * resolution 640x300"});
    swaymsg({QString("[pid=%1] floating disable").arg(QCoreApplication::applicationPid())});
    const auto tiled = [&] {
        const QJsonObject node = swayWindow();
        return node["type"].toString() == "con" && sizeOf(node["window_rect"]) == form.size();
    };
    ASSERT_TRUE(QTest::qWaitFor(tiled));
    EXPECT_LT(form.height(), own.height());
    for (const ControlLayout& layout : initialLayout) {
        EXPECT_TRUE(form.rect().contains(window.widget(layout.control).geometry()))
            << nameOf(layout.control);
    }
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
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() != 2) GTEST_SKIP() << "not on the test's two screens";
    const QRect right = screens.at(1)->availableGeometry();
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

}  // namespace
}  // namespace steinfall

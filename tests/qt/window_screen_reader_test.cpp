// What a screen reader finds in the Qt window and hears from it: every control by its own name,
// pressed like a click, and the news of each move after any move of the focus.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <array>
#include <iterator>
#include <set>
#include <utility>

#include "WindowTesting.h"
#include "app/Form1.h"
#include "board/BoardDescription.h"

namespace steinfall {
namespace {

// The controls that react to a click.
constexpr std::array clickableControls = {
    Control::Command2, Control::Command3, Control::Command4, Control::Command5, Control::Command6,
    Control::Command7, Control::Command8, Control::Label1,   Control::Label2,   Control::Label3,
    Control::Label4,   Control::Label7,   Control::Command9, Control::Command1, Control::Check1,
    Control::Check2,   Control::Check3,
};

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
    Form1 game(window, clock, random, folder.path());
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

}  // namespace
}  // namespace steinfall

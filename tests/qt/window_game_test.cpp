// Whole sessions through the Qt window, as a person plays them by mouse and by keyboard, with the
// files the game writes.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>

#include "LogLines.h"
#include "WindowTesting.h"
#include "app/Form1.h"
#include "board/BoardDescription.h"
#include "board/BoardDrawing.h"
#include "files/Windows1252.h"
#include "ui/Keys.h"
#include "ui/WindowTexts.h"
#include "ui/qt/BilanzDialog.h"
#include "ui/qt/DrawingView.h"
#include "ui/qt/HelpDialog.h"

namespace steinfall {
namespace {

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
        Form1 game(window, clock, random, folder.path());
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
    Form1 game(window, clock, random, folder.path());
    game.startUp();
    EXPECT_EQ(window.position().value().left, 1800);
    EXPECT_EQ(window.position().value().top, 1350);
    expectSwitch(window, Control::Check1, 1, "aktiv");
    expectSwitch(window, Control::Check2, 1, "berechnen");
    expectSwitch(window, Control::Check3, 0, "nicht aktiv");
}

TEST_F(GameThroughTheWindow, EndsBeforeShowingTheWindowWhenItsFolderIsUnusable) {
    const std::filesystem::path notAFolder = folder.path() / "Datei";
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
    void playByMouse(const TempFolder& in) {
        QtWindow window;
        Form1 game(window, clock, random, in.path());
        game.startUp();
        showAndWait(window);
        for (const Step& step : session) clickAt(window, step.control);
        EXPECT_TRUE(window.ended());
    }

    void playByKeyboard(const TempFolder& in) {
        QtWindow window;
        Form1 game(window, clock, random, in.path());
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
    TempFolder clickedFolder;
    playByMouse(clickedFolder);
    playByKeyboard(folder);
    const auto clicked = clickedFolder.files();
    EXPECT_EQ(folder.files(), clicked);
    EXPECT_NE(clicked.at("Quarlik.log").find("Spielende"), std::string::npos);
}

// A compositor may maximise the window all the same; wayland_test.sh runs this under one. The
// window returns to its size, the game goes on, and "C I A O" saves the stored place again, also
// where the window system tells no program where its window is.
TEST_F(GameThroughTheWindow, AMaximisedWindowReturnsToItsSizeAndTheGameGoesOn) {
    const std::string settings =
        "Quarlik.cfg\r\n-----------\r\n 2400 \r\n 1800 \r\n 1 \r\n 1 \r\n 1 \r\n";
    std::ofstream(folder.path() / "Quarlik.cfg", std::ios::binary) << settings;
    QtWindow window;
    Form1 game(window, clock, random, folder.path());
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
    EXPECT_EQ(folder.files().at("Quarlik.cfg"), settings);
}

TEST_F(GameThroughTheWindow, F1ShowsTheHelpAsStartUpWroteItAndChangesNothing) {
    QtWindow window;
    Form1 game(window, clock, random, folder.path());
    game.startUp();
    showAndActivate(window);
    const auto files = folder.files();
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
    EXPECT_EQ(folder.files(), files);
    EXPECT_EQ(shownControls(window), shown);
}

// The view F2 opened, once it has read the record.
BilanzDialog* readBilanzView() {
    BilanzDialog* view = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<BilanzDialog*>(widget); found && found->isVisible()) {
            view = found;
        }
    }
    if (view != nullptr) {
        EXPECT_TRUE(QTest::qWaitFor([view] { return !view->reading(); }));
    }
    return view;
}

// The known log of 40 games: F2 shows its record beside the game, which stays usable, a screen
// reader finds every figure, the curve in words and the sentence, and Escape closes the view.
TEST_F(GameThroughTheWindow, F2ShowsTheRecordBesideTheGameUntilEscapeAndChangesNothing) {
    folder.write("Quarlik.log", logLines::learningLog());
    QtWindow window;
    Form1 game(window, clock, random, folder.path());
    game.startUp();
    showAndActivate(window);
    const auto files = folder.files();

    QTest::keyClick(window.widget(Control::Form1).windowHandle(), Qt::Key_F2);
    BilanzDialog* view = readBilanzView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->windowTitle(), bilanzTitle);
    EXPECT_FALSE(view->isModal());
    const QStringList figures = view->figuresView().toPlainText().split('\n');
    EXPECT_EQ(figures.front(), "Erklärte Spiele: 40, seit dem 1.3.2026");
    EXPECT_TRUE(figures.contains("Seit dem letzten Programmstart: 0 Spiele"));
    const QString curve =
        "Lernkurve, Siege des Computers je 20 Spiele gegen ihn, von alt nach neu: 30 % ab "
        "1.3.2026, 70 % ab 1.3.2026";
    EXPECT_EQ(figures.back(), curve);
    EXPECT_EQ(view->curveView().accessibleName(), learningCurveName);
    EXPECT_EQ(view->curveView().accessibleDescription(), curve);
    EXPECT_EQ(view->curveView().drawing().dots.size(), 2u);
    EXPECT_EQ(view->sentenceView().text(),
              "In den ersten 20 Spielen gewann der Computer 6 (30 %), in den letzten 20 gewann er "
              "14 (70 %).");
    EXPECT_TRUE(view->sentenceView().focusPolicy() & Qt::TabFocus);
    EXPECT_FALSE(view->progressBar().isVisible()) << "a short log shows no progress bar";
    EXPECT_EQ(folder.files(), files);

    // The game's window takes keys while the view is open.
    window.widget(Control::Form1).activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window.widget(Control::Form1)));
    QTest::keyClick(window.widget(Control::Form1).windowHandle(), Qt::Key_3);
    EXPECT_EQ(game.state().Runde, 1);
    EXPECT_TRUE(view->isVisible());

    const auto afterMove = folder.files();
    const QPointer<BilanzDialog> closing = view;
    view->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view));
    QTest::keyClick(view->windowHandle(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return closing == nullptr; }));
    EXPECT_EQ(folder.files(), afterMove);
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
    Form1 game(window, clock, random, folder.path());
    game.startUp();
    showAndWait(window);
    clickAt(window, Control::Command5);
    const auto files = folder.files();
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
    EXPECT_EQ(folder.files(), files);
    boxes.front()->accept();
}

// What a session ending the program leaves: a move, perhaps a declared draw, then the end.
std::map<std::string, std::string> filesAfterEnding(const TempFolder& in, const FixedClock& clock,
                                                    RandomSource& random, bool declared,
                                                    const std::function<void(QtWindow&)>& end) {
    QtWindow window;
    Form1 game(window, clock, random, in.path());
    game.startUp();
    showAndWait(window);
    clickAt(window, Control::Command5);
    if (declared) clickAt(window, Control::Label4);
    const auto before = in.files();
    end(window);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.ended(); }));
    EXPECT_FALSE(window.widget(Control::Form1).isVisible());
    if (!declared) {
        // Nobody has said who won: nothing is learnt, and the rest is as "C I A O" leaves it.
        const auto after = in.files();
        EXPECT_EQ(after.at("Datensammlung.txt"), before.at("Datensammlung.txt"));
        EXPECT_EQ(after.at("LetztesSpiel.log"), before.at("LetztesSpiel.log"));
        EXPECT_EQ(after.at("Quarlik.log"),
                  before.at("Quarlik.log") + std::string(15, ' ') + "Programmende\r\n\r\n");
    }
    return in.files();
}

// A desktop session that ends sends every program SIGTERM. Where "C I A O" could be pressed, the
// game ends as that press ends it, file for file; before a result is declared it saves the
// settings and the end record as well, but learns nothing.
TEST_F(GameThroughTheWindow, TheEndOfTheDesktopSessionEndsTheGameAsCIAODoes) {
    const auto press = [](QtWindow& window) { clickAt(window, Control::Command1); };
    const auto sessionEnd = [](QtWindow&) { std::raise(SIGTERM); };
    TempFolder pressed, undeclared;
    const auto byPress = filesAfterEnding(pressed, clock, random, true, press);
    EXPECT_EQ(filesAfterEnding(folder, clock, random, true, sessionEnd), byPress);
    const auto byUndeclared = filesAfterEnding(undeclared, clock, random, false, sessionEnd);
    EXPECT_EQ(byUndeclared.at("Quarlik.cfg"), byPress.at("Quarlik.cfg"));
}

// Watches for message boxes for as long as it lives, noting the text of each and closing it.
class BoxWatch {
public:
    BoxWatch() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts.push_back(box->text());
                box->accept();
            }
        });
        timer_.start(10);
    }

    std::vector<QString> texts;

private:
    QTimer timer_;
};

// A second start in the folder, from the menu say, brings the game playing there to the front and
// ends without a word. A game elsewhere whose memory is a link into the folder holds the folder
// too, but answers no start there: that start is told as before.
TEST_F(GameThroughTheWindow, ASecondStartInTheFolderBringsTheGameThereToTheFront) {
    QtWindow first;
    Form1 game(first, clock, random, folder.path());
    game.startUp();
    showAndWait(first);
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));

    BoxWatch boxes;
    QtWindow second;
    Form1 again(second, clock, random, folder.path());
    again.startUp();
    EXPECT_TRUE(second.ended());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&first.widget(Control::Form1)));
    EXPECT_TRUE(boxes.texts.empty());

    TempFolder linking;
    std::filesystem::create_symlink(folder.path() / "Datensammlung.txt",
                                    linking.path() / "Datensammlung.txt");
    clickAt(first, Control::Label4);
    clickAt(first, Control::Command1);
    QtWindow throughLink;
    Form1 linked(throughLink, clock, random, linking.path());
    linked.startUp();
    ASSERT_FALSE(throughLink.ended());
    boxes.texts.clear();  // what that start tells of the link
    QtWindow third;
    Form1 inFolder(third, clock, random, folder.path());
    inFolder.startUp();
    EXPECT_TRUE(third.ended());
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_TRUE(boxes.texts.front().startsWith("Im Ordner")) << boxes.texts.front().toStdString();
}

}  // namespace
}  // namespace steinfall

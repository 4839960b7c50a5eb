// The Win32 window driven by window messages, as the mouse, the keyboard, the title bar and a
// screen reader send them, under wine. The session writes the same files as the same session
// through any other window; the script around the test runs it at 96 and 144 dots per inch.

#include <windows.h>
#include <oleacc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <map>
#include <thread>
#include <utility>

#include "ExpectedFiles.h"
#include "LogLines.h"
#include "RecordedSession.h"
#include "TempFolder.h"
#include "app/Form1.h"
#include "board/BoardDescription.h"
#include "doubles/FixedClock.h"
#include "doubles/ScriptedRandom.h"
#include "platform/FileSystem.h"
#include "platform/windows/Wide.h"
#include "ui/AccessibleNames.h"
#include "ui/Keys.h"
#include "ui/Layout.h"
#include "ui/Twips.h"
#include "ui/WindowTexts.h"
#include "ui/win32/BilanzWindow.h"
#include "ui/win32/DrawingView.h"
#include "ui/win32/RunningGame.h"
#include "ui/win32/Win32Window.h"

namespace steinfall {
namespace {

// Runs the window's messages until none is waiting, as its message loop would.
void handleMessages(Win32Window& window) {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message != WM_QUIT) window.handleMessage(message);
    }
}

// A left click in the middle of a control.
void click(Win32Window& window, Control control) {
    HWND target = window.handle(control);
    ASSERT_TRUE(IsWindowVisible(target) && IsWindowEnabled(target))
        << nameOf(control) << " takes no click";
    RECT client{};
    GetClientRect(target, &client);
    const LPARAM middle = MAKELPARAM(client.right / 2, client.bottom / 2);
    PostMessageW(target, WM_LBUTTONDOWN, MK_LBUTTON, middle);
    PostMessageW(target, WM_LBUTTONUP, 0, middle);
    handleMessages(window);
}

// A key pressed and let go where the focus is.
void pressKey(Win32Window& window, WPARAM key) {
    HWND focused = GetFocus();
    PostMessageW(focused, WM_KEYDOWN, key, 1);
    PostMessageW(focused, WM_KEYUP, key, 0xC0000001);
    handleMessages(window);
}

// Presses Tab until the control has the focus.
void tabTo(Win32Window& window, Control control) {
    for (int presses = 0; presses <= controlCount && GetFocus() != window.handle(control);
         ++presses) {
        pressKey(window, VK_TAB);
    }
    ASSERT_EQ(GetFocus(), window.handle(control)) << "Tab does not reach " << nameOf(control);
}

std::wstring textOf(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// Answers the next shown window of a class on this thread, say a message box, with a message,
// from a thread of its own, and keeps the window's title, its longest text with that text's font,
// its place and whether its owner took clicks meanwhile.
class ModalAnswer {
public:
    ModalAnswer(std::wstring className, UINT message, WPARAM wParam)
        : className_(std::move(className)),
          message_(message),
          wParam_(wParam),
          thread_([this, owner = GetCurrentThreadId()] { answer(owner); }) {}
    ~ModalAnswer() {
        if (thread_.joinable()) thread_.join();
    }
    std::string title() {
        thread_.join();
        return utf8OfWide(title_);
    }
    std::string text() const { return utf8OfWide(text_); }
    const LOGFONTW& textFont() const { return textFont_; }
    const RECT& place() const { return place_; }
    bool ownerTookClicks() const { return ownerTookClicks_; }
    // Whether such a window showed; it stops looking for one.
    bool shown() {
        givenUp_ = true;
        thread_.join();
        return window_ != nullptr;
    }

private:
    void answer(DWORD owner) {
        for (int tries = 0; tries < 400 && window_ == nullptr && !givenUp_; ++tries) {
            EnumThreadWindows(owner, findWindow, reinterpret_cast<LPARAM>(this));
            if (window_ == nullptr) Sleep(25);
        }
        if (window_ == nullptr) return;
        title_ = textOf(window_);
        EnumChildWindows(window_, keepLongestText, reinterpret_cast<LPARAM>(this));
        const auto font = reinterpret_cast<HFONT>(SendMessageW(textWindow_, WM_GETFONT, 0, 0));
        GetObjectW(font, sizeof textFont_, &textFont_);
        GetWindowRect(window_, &place_);
        ownerTookClicks_ = IsWindowEnabled(GetWindow(window_, GW_OWNER));
        PostMessageW(window_, message_, wParam_, 0);
    }
    static BOOL CALLBACK findWindow(HWND window, LPARAM answer) {
        auto& self = *reinterpret_cast<ModalAnswer*>(answer);
        wchar_t name[64]{};
        GetClassNameW(window, name, 64);
        if (name != self.className_ || !IsWindowVisible(window)) return TRUE;
        self.window_ = window;
        return FALSE;
    }
    static BOOL CALLBACK keepLongestText(HWND child, LPARAM answer) {
        const std::wstring text = textOf(child);
        auto& self = *reinterpret_cast<ModalAnswer*>(answer);
        if (text.size() > self.text_.size()) {
            self.text_ = text;
            self.textWindow_ = child;
        }
        return TRUE;
    }

    const std::wstring className_;
    const UINT message_;
    const WPARAM wParam_;
    std::atomic<bool> givenUp_ = false;
    HWND window_ = nullptr;
    HWND textWindow_ = nullptr;
    std::wstring title_, text_;
    LOGFONTW textFont_{};
    RECT place_{};
    bool ownerTookClicks_ = true;
    std::thread thread_;
};

// What a screen reader gets through MSAA for a control.
struct Heard {
    std::string name, description, defaultAction;
    long role = 0;
};

class AccessibleControl {
public:
    explicit AccessibleControl(HWND window) {
        AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                   reinterpret_cast<void**>(&accessible_));
    }
    ~AccessibleControl() {
        if (accessible_ != nullptr) accessible_->Release();
    }
    bool found() const { return accessible_ != nullptr; }
    Heard heard() const {
        VARIANT self{};
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        Heard heard;
        heard.name = text(&IAccessible::get_accName);
        heard.description = text(&IAccessible::get_accDescription);
        heard.defaultAction = text(&IAccessible::get_accDefaultAction);
        VARIANT role{};
        if (SUCCEEDED(accessible_->get_accRole(self, &role)) && role.vt == VT_I4) {
            heard.role = role.lVal;
        }
        return heard;
    }
    bool press() const {
        VARIANT self{};
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        return SUCCEEDED(accessible_->accDoDefaultAction(self));
    }

private:
    std::string text(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*)) const {
        VARIANT self{};
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        BSTR text = nullptr;
        if (FAILED((accessible_->*get)(self, &text)) || text == nullptr) return {};
        const std::string utf8 = utf8OfWide(std::wstring_view(text, SysStringLen(text)));
        SysFreeString(text);
        return utf8;
    }

    IAccessible* accessible_ = nullptr;
};

// A game started in the window and shown, as the program starts it.
struct ShownGame {
    ShownGame(FixedClock& clock, ScriptedRandom& random, const std::filesystem::path& folder)
        : game(window, clock, random, folder) {
        game.startUp();
        window.show();
        handleMessages(window);
    }
    Win32Window window;
    Form1 game;
};

class Win32WindowTest : public testing::Test {
protected:
    void SetUp() override { CoInitialize(nullptr); }
    void TearDown() override { CoUninitialize(); }

    void at(int minute, int second) { clock.time = {2026, 3, 5, 9, minute, second}; }

    TempFolder folder;
    FixedClock clock;
    ScriptedRandom random;
};

// The dots per inch the script set for this run.
void expectTheScreensDotsPerInch(const Win32Window& window) {
    const char* expected = std::getenv("STEINFALL_DOTS_PER_INCH");
    ASSERT_NE(expected, nullptr) << "run through win32_window_test.sh";
    ASSERT_EQ(window.dotsPerInch(), std::atoi(expected));
}

// The inner area and the board measured in twips, at the window's dots per inch.
void expectPlacesInTwips(const Win32Window& window) {
    const int dotsPerInch = window.dotsPerInch();
    RECT inner{};
    GetClientRect(window.handle(Control::Form1), &inner);
    EXPECT_EQ(inner.right, pixelsAt(innerWidthTwips, dotsPerInch));
    EXPECT_EQ(inner.bottom, pixelsAt(innerHeightTwips, dotsPerInch));
    RECT board{};
    GetWindowRect(window.handle(Control::Bild1), &board);
    MapWindowPoints(nullptr, window.handle(Control::Form1), reinterpret_cast<POINT*>(&board), 2);
    // Where start-up puts it.
    EXPECT_EQ(board.left, pixelsAt(100, dotsPerInch));
    EXPECT_EQ(board.top, pixelsAt(100, dotsPerInch));
    EXPECT_EQ(board.right, pixelsAt(100 + 5250, dotsPerInch));
    EXPECT_EQ(board.bottom, pixelsAt(100 + 4650, dotsPerInch));
}

// The title bar holds the title alone; the task bar and the task switcher show the icon.
void expectATitleBarWithoutBoxes(const Win32Window& window) {
    HWND form = window.handle(Control::Form1);
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(form, GWL_STYLE));
    EXPECT_EQ(style & WS_CAPTION, static_cast<DWORD>(WS_CAPTION));
    EXPECT_EQ(style & (WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME), 0u);
    for (const WPARAM size : {ICON_BIG, ICON_SMALL}) {
        EXPECT_NE(SendMessageW(form, WM_GETICON, size, 0), 0) << "no icon of size " << size;
    }
}

// The recorded session of the game's own tests, with clicks, digit keys, Tab with Space and
// Enter, and Alt+F4 refused.
TEST_F(Win32WindowTest, ASessionWritesTheSameFilesAsThroughAnyOtherWindow) {
    const RecordedSession recorded;
    folder.write("Datensammlung.txt", recorded.memory());
    random.numbers = recorded.randomNumbers;
    {
        ShownGame shown(clock, random, folder.path());
        Win32Window& window = shown.window;
        ASSERT_NO_FATAL_FAILURE(expectTheScreensDotsPerInch(window));
        expectPlacesInTwips(window);
        expectATitleBarWithoutBoxes(window);
        EXPECT_EQ(utf8OfWide(textOf(window.handle(Control::Form1))), "STEINFALL - V2.6");

        at(10, 0);
        pressKey(window, '1');
        click(window, Control::Check2);  // rolled
        at(10, 30);
        ASSERT_NO_FATAL_FAILURE(tabTo(window, Control::Label1));
        pressKey(window, VK_RETURN);
        EXPECT_EQ(GetFocus(), window.handle(Control::Bild1)) << "the pressed label was disabled";
        at(11, 0);
        click(window, Control::Command4);
        click(window, Control::Check2);  // computed
        at(11, 30);
        click(window, Control::Label1);
        at(12, 0);
        ASSERT_NO_FATAL_FAILURE(tabTo(window, Control::Label7));
        pressKey(window, VK_SPACE);  // good move
        at(12, 30);
        pressKey(window, VK_NUMPAD2);
        at(13, 0);
        click(window, Control::Command8);  // a second person moves for the computer
        at(13, 30);
        ASSERT_NO_FATAL_FAILURE(tabTo(window, Control::Command6));
        pressKey(window, VK_SPACE);

        // Alt+F4, and the task bar's "close".
        constexpr LPARAM altHeld = 1 << 29;
        const std::pair<HWND, MSG> requests[] = {
            {GetFocus(), {nullptr, WM_SYSKEYDOWN, VK_F4, 1 | altHeld, 0, {}}},
            {window.handle(Control::Form1), {nullptr, WM_SYSCOMMAND, SC_CLOSE, 0, 0, {}}}};
        for (const auto& [target, request] : requests) {
            ModalAnswer hint(L"#32770", WM_COMMAND, IDOK);
            PostMessageW(target, request.message, request.wParam, request.lParam);
            handleMessages(window);
            EXPECT_EQ(hint.title(), messageTitle);
            EXPECT_EQ(hint.text(), closingHint);
            EXPECT_FALSE(window.ended());
        }

        at(14, 0);
        click(window, Control::Label3);  // human wins
        at(14, 30);
        click(window, Control::Command9);
        at(15, 0);
        click(window, Control::Label4);  // draw
        click(window, Control::Check3);  // templates off
        // The player drags the window partly off the screen.
        const int dotsPerInch = window.dotsPerInch();
        SetWindowPos(window.handle(Control::Form1), nullptr, pixelsAt(-1440, dotsPerInch),
                     pixelsAt(2400, dotsPerInch), 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        at(15, 30);
        click(window, Control::Command1);
        EXPECT_TRUE(window.ended());
    }
    for (const char* name :
         {"Quarlik.log", "Quarlik.cfg", "Datensammlung.txt", "LetztesSpiel.log"}) {
        expectSameFile(folder, "session", name);
    }

    clock.time = {2026, 12, 24, 18, 0, 0};
    Win32Window window;
    Form1 game(window, clock, random, folder.path());
    game.startUp();
    EXPECT_EQ(window.checkState(Control::Check3), 0);
    for (const char* name : {"Quarlik.log", "LetztesSpiel.log", "Datensammlung.txt"}) {
        expectSameFile(folder, "second_start", name);
    }
}

TEST_F(Win32WindowTest, AScreenReaderFindsEveryClickableControlByItsOwnNameAndPressesIt) {
    random.numbers = {ScriptedRandom::humanBegins};
    ShownGame shown(clock, random, folder.path());
    const Win32Window& window = shown.window;
    const Form1& game = shown.game;

    for (int number = static_cast<int>(Control::Bild1); number < controlCount; ++number) {
        const auto control = static_cast<Control>(number);
        SCOPED_TRACE(nameOf(control));
        const AccessibleControl accessible(window.handle(control));
        ASSERT_TRUE(accessible.found());
        const Heard heard = accessible.heard();
        if (!accessibleNameOf(control).empty()) {
            EXPECT_EQ(heard.name, accessibleNameOf(control));
        }
        if (!isPressable(control)) continue;
        EXPECT_FALSE(heard.defaultAction.empty());
        EXPECT_EQ(heard.role, kindOf(control) == ControlKind::CheckBox ? ROLE_SYSTEM_CHECKBUTTON
                                                                       : ROLE_SYSTEM_PUSHBUTTON);
    }
    const AccessibleControl turn(window.handle(Control::Label1));
    EXPECT_EQ(turn.heard().description, "Am Zug: Spieler");
    const AccessibleControl secondPlayer(window.handle(Control::Check1));
    EXPECT_EQ(secondPlayer.heard().description, "aktiv");

    // Pressed by the screen reader, a column button drops a piece, and the board tells it.
    const AccessibleControl column(window.handle(Control::Command5));
    EXPECT_TRUE(column.press());
    EXPECT_EQ(game.state().Runde, 1);
    const AccessibleControl board(window.handle(Control::Bild1));
    const Heard boardHeard = board.heard();
    EXPECT_EQ(boardHeard.role, ROLE_SYSTEM_GRAPHIC);
    EXPECT_EQ(boardHeard.description, describeBoard(game.state().Feld));
    EXPECT_NE(boardHeard.description.find("Spieler"), std::string::npos);

    // A switch pressed by the screen reader changes as by a click.
    EXPECT_TRUE(secondPlayer.press());
    EXPECT_EQ(window.checkState(Control::Check1), 0);
    EXPECT_EQ(secondPlayer.heard().description, "nicht aktiv");

    // A box over the window, the help or the closing hint, keeps it from taking clicks, and
    // from taking a screen reader's press.
    EnableWindow(window.handle(Control::Form1), FALSE);
    EXPECT_FALSE(AccessibleControl(window.handle(Control::Label1)).press());
    EXPECT_FALSE(secondPlayer.press());
    EXPECT_EQ(game.state().Runde, 1);
    EXPECT_EQ(window.checkState(Control::Check1), 0);
}

// The key C presses "Computer" exactly while it takes clicks; the news object tells each move by
// its name once the move is handled.
TEST_F(Win32WindowTest, CMakesTheComputersMoveOnlyWhileItsTurnAndTheNewsTellEachMove) {
    random.numbers = {ScriptedRandom::humanBegins};
    ShownGame shown(clock, random, folder.path());
    Win32Window& window = shown.window;
    const Form1& game = shown.game;
    const AccessibleControl news(window.announcer());
    ASSERT_TRUE(news.found());
    EXPECT_EQ(news.heard().name, "Neues Spiel. Am Zug: Spieler.");

    ASSERT_FALSE(IsWindowEnabled(window.handle(Control::Label1)));
    pressKey(window, 'C');
    EXPECT_EQ(game.state().Runde, 0) << "C moved for the computer on the player's turn";

    pressKey(window, '4');
    EXPECT_EQ(game.state().Runde, 1);
    EXPECT_EQ(news.heard().name, "Spieler: Spalte 4. Am Zug: Computer.");

    // Held down, C repeats without pressing again. The computer's computed move draws once.
    random.numbers = {ScriptedRandom::forColumn(3)};
    PostMessageW(GetFocus(), WM_KEYDOWN, 'C', 1 | (1 << 30));
    handleMessages(window);
    EXPECT_EQ(game.state().Runde, 1) << "a held C moved";
    pressKey(window, 'C');
    EXPECT_EQ(game.state().Runde, 2);
    const std::string computersMove = news.heard().name;
    EXPECT_TRUE(computersMove.starts_with("Computer: Spalte ")) << computersMove;
    EXPECT_TRUE(computersMove.ends_with(". Am Zug: Spieler.")) << computersMove;
}

// Start-up tells in a warning box why it cannot work in a file that is no folder and where the
// player can play instead, and ends the program before the window shows.
TEST_F(Win32WindowTest, EndsWithAnErrorBoxBeforeShowingTheWindowWhenItsFolderIsUnusable) {
    folder.write("Datei", "kein Ordner");
    Win32Window window;
    Form1 game(window, clock, random, folder.path() / "Datei");
    ModalAnswer error(L"#32770", WM_COMMAND, IDOK);
    game.startUp();
    EXPECT_EQ(error.title(), messageTitle);
    EXPECT_TRUE(error.text().starts_with("STEINFALL kann in seinem Ordner")) << error.text();
    EXPECT_NE(error.text().find("Startmenü"), std::string::npos) << "no advice what to do";
    EXPECT_TRUE(window.ended());
}

TEST_F(Win32WindowTest, F1ShowsTheKeysAndTheHelpAsStartUpWroteItUntilEscapeAndChangesNothing) {
    random.numbers = {ScriptedRandom::humanBegins};
    ShownGame shown(clock, random, folder.path());
    Win32Window& window = shown.window;
    const auto files = folder.files();
    HWND form = window.handle(Control::Form1);
    SetWindowPos(form, nullptr, pixelsAt(3000, window.dotsPerInch()),
                 pixelsAt(1500, window.dotsPerInch()), 0, 0, SWP_NOSIZE | SWP_NOZORDER);

    ModalAnswer help(L"SteinfallHelp", WM_KEYDOWN, VK_ESCAPE);
    pressKey(window, VK_F1);
    EXPECT_EQ(help.title(), helpTitle);
    EXPECT_FALSE(help.ownerTookClicks());
    // In the game's font, centred on the game.
    LOGFONTW gameFont{};
    GetObjectW(
        reinterpret_cast<HFONT>(SendMessageW(window.handle(Control::Command1), WM_GETFONT, 0, 0)),
        sizeof gameFont, &gameFont);
    EXPECT_EQ(help.textFont().lfHeight, gameFont.lfHeight);
    EXPECT_EQ(std::wstring(help.textFont().lfFaceName), gameFont.lfFaceName);
    RECT game{};
    GetWindowRect(form, &game);
    const RECT& place = help.place();
    EXPECT_NEAR(place.left + place.right, game.left + game.right, 1);
    EXPECT_NEAR(place.top + place.bottom, game.top + game.bottom, 1);
    // The key list first, in lines the edit control breaks.
    std::string keys(keysHelp());
    for (std::size_t at = keys.find('\n'); at != std::string::npos; at = keys.find('\n', at + 2)) {
        keys.insert(at, 1, '\r');
    }
    EXPECT_EQ(help.text(),
              keys + "\r\n" +
                  windows1252ToUtf8(files.at("Anleitung.txt") + "\r\n" + files.at("Liesmich.txt")));
    EXPECT_TRUE(IsWindowEnabled(window.handle(Control::Form1)));
    EXPECT_EQ(folder.files(), files);
}

// Runs the window's messages, its timer's among them, until the view F2 opened has read the record.
const BilanzWindow* readBilanzView(Win32Window& window) {
    for (int turns = 0; turns < 500; ++turns) {
        handleMessages(window);
        const BilanzWindow* view = window.bilanzView();
        if (view != nullptr && !view->reading()) return view;
        Sleep(10);
    }
    return window.bilanzView();
}

// The known log of 40 games: F2 shows its record beside the game, which stays usable, a screen
// reader finds the figures by their name, and Escape closes the view.
TEST_F(Win32WindowTest, F2ShowsTheRecordBesideTheGameUntilEscapeAndChangesNothing) {
    folder.write("Quarlik.log", logLines::learningLog());
    random.numbers = {ScriptedRandom::humanBegins, ScriptedRandom::forColumn(0)};
    ShownGame shown(clock, random, folder.path());
    Win32Window& window = shown.window;
    const auto files = folder.files();

    pressKey(window, VK_F2);
    const BilanzWindow* view = readBilanzView(window);
    ASSERT_NE(view, nullptr);
    ASSERT_FALSE(view->reading());
    EXPECT_EQ(utf8OfWide(textOf(view->handle())), bilanzTitle);
    const std::string figures = utf8OfWide(textOf(view->figures()));
    EXPECT_TRUE(figures.starts_with("Erklärte Spiele: 40, seit dem 1.3.2026\r\n")) << figures;
    EXPECT_NE(figures.find("\r\nSeit dem letzten Programmstart: 0 Spiele\r\n"), std::string::npos);
    EXPECT_TRUE(
        figures.ends_with("\r\nLernkurve, Siege des Computers je 20 Spiele gegen ihn, von "
                          "alt nach neu: 30 % ab 1.3.2026, 70 % ab 1.3.2026"));
    EXPECT_EQ(AccessibleControl(view->figures()).heard().name, bilanzFiguresName);
    EXPECT_EQ(utf8OfWide(textOf(view->sentence())),
              "In den ersten 20 Spielen gewann der Computer 6 (30 %), in den letzten 20 gewann er "
              "14 (70 %).");
    EXPECT_EQ(view->curve().drawing().dots.size(), 2u);
    EXPECT_FALSE(IsWindowVisible(view->progressBar())) << "a short log shows no progress bar";
    // Beside the game where the screen has room for it; at 144 dots per inch it has none.
    RECT game{}, beside{}, screen{};
    GetWindowRect(window.handle(Control::Form1), &game);
    GetWindowRect(view->handle(), &beside);
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &screen, 0);
    if (std::max(screen.right - game.right, game.left - screen.left) > beside.right - beside.left) {
        EXPECT_TRUE(beside.left >= game.right || beside.right <= game.left) << "over the game";
    }
    EXPECT_EQ(folder.files(), files);

    // Moved onto a screen of another scale, the view takes the game's font at that scale.
    const int otherDotsPerInch = window.dotsPerInch() == 96 ? 144 : 96;
    RECT proposed{40, 30, 400, 300};
    SendMessageW(view->handle(), WM_DPICHANGED, MAKEWPARAM(otherDotsPerInch, otherDotsPerInch),
                 reinterpret_cast<LPARAM>(&proposed));
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(view->figures(), WM_GETFONT, 0, 0)),
               sizeof font, &font);
    EXPECT_EQ(font.lfHeight, -MulDiv(10, otherDotsPerInch, 96));
    EXPECT_EQ(view->curve().size().cx, pixelsAt(view->curve().drawing().width, otherDotsPerInch));

    // The game's window takes a key while the view is open.
    SetActiveWindow(window.handle(Control::Form1));
    SetFocus(window.handle(Control::Bild1));
    pressKey(window, '3');
    EXPECT_EQ(shown.game.state().Runde, 1);
    ASSERT_EQ(window.bilanzView(), view);

    const auto afterMove = folder.files();
    SetActiveWindow(view->handle());
    SetFocus(view->figures());
    pressKey(window, VK_ESCAPE);
    EXPECT_EQ(window.bilanzView(), nullptr);
    EXPECT_EQ(folder.files(), afterMove);
}

// Windows proposes a place on the new screen; the window keeps its inner area in twips at the
// new scale, draws its icons and captions anew for it, and a stored place stays the same place.
TEST_F(Win32WindowTest, MovedOntoAScreenOfAnotherScaleItKeepsItsLayoutAndItsStoredPlace) {
    random.numbers = {ScriptedRandom::humanBegins};
    ShownGame shown(clock, random, folder.path());
    Win32Window& window = shown.window;
    HWND form = window.handle(Control::Form1);
    const int newDotsPerInch = window.dotsPerInch() == 96 ? 144 : 96;
    RECT proposed{120, 80, 700, 600};
    SendMessageW(form, WM_DPICHANGED, MAKEWPARAM(newDotsPerInch, newDotsPerInch),
                 reinterpret_cast<LPARAM>(&proposed));

    EXPECT_EQ(window.dotsPerInch(), newDotsPerInch);
    expectPlacesInTwips(window);
    RECT frame{};
    GetWindowRect(form, &frame);
    EXPECT_EQ(frame.left, proposed.left);
    EXPECT_EQ(frame.top, proposed.top);
    LOGFONTW font{};
    GetObjectW(
        reinterpret_cast<HFONT>(SendMessageW(window.handle(Control::Check1), WM_GETFONT, 0, 0)),
        sizeof font, &font);
    EXPECT_EQ(font.lfHeight, -MulDiv(10, newDotsPerInch, 96));
    ICONINFO icon{};
    ASSERT_TRUE(
        GetIconInfo(reinterpret_cast<HICON>(SendMessageW(form, WM_GETICON, ICON_BIG, 0)), &icon));
    BITMAP picture{};
    GetObjectW(icon.hbmColor, sizeof picture, &picture);
    DeleteObject(icon.hbmColor);
    DeleteObject(icon.hbmMask);
    EXPECT_EQ(picture.bmWidth, GetSystemMetricsForDpi(SM_CXICON, newDotsPerInch));

    const std::optional<ScreenPosition> stored = window.position();
    ASSERT_TRUE(stored);
    window.setPosition(*stored);
    RECT again{};
    GetWindowRect(form, &again);
    EXPECT_EQ(again.left, frame.left);
    EXPECT_EQ(again.top, frame.top);
}

// The game never holds up the end of the session. Its end ends the run as "C I A O" does: the
// settings saved and the end record written, and a game learnt only once its result is declared.
TEST_F(Win32WindowTest, TheSessionsEndEndsTheRunAsCIAODoesLearningOnlyADeclaredGame) {
    for (const bool declared : {false, true}) {
        SCOPED_TRACE(declared ? "a result declared" : "a game on");
        TempFolder playing;
        random.numbers = {ScriptedRandom::humanBegins};
        ShownGame shown(clock, random, playing.path());
        Win32Window& window = shown.window;
        pressKey(window, '3');
        if (declared) click(window, Control::Label3);
        const std::string memory = playing.files().at("Datensammlung.txt");
        HWND form = window.handle(Control::Form1);

        EXPECT_EQ(SendMessageW(form, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF), TRUE);
        EXPECT_FALSE(window.ended());
        SendMessageW(form, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
        EXPECT_TRUE(window.ended());
        const auto files = playing.files();
        EXPECT_TRUE(files.at("Quarlik.cfg").starts_with("Quarlik.cfg\r\n"));
        EXPECT_TRUE(files.at("Quarlik.log").ends_with("Programmende\r\n\r\n"))
            << files.at("Quarlik.log");
        EXPECT_EQ(files.at("Datensammlung.txt") != memory, declared);
    }
}

// A second start in the folder of a running game finds that game's window, and no other.
TEST_F(Win32WindowTest, ASecondStartFindsTheGameThatPlaysInItsFolder) {
    random.numbers = {ScriptedRandom::humanBegins};
    const auto identityOf = [](const std::filesystem::path& path) {
        FileStatus status;
        EXPECT_FALSE(FileSystem::system().statusAt(path, Links::Follow, status));
        return status.identity.text();
    };
    const TempFolder elsewhere;
    {
        ShownGame shown(clock, random, folder.path());
        EXPECT_FALSE(bringGameToFront(identityOf(elsewhere.path())));
        EXPECT_TRUE(bringGameToFront(identityOf(folder.path())));
        EXPECT_EQ(GetForegroundWindow(), shown.window.handle(Control::Form1));
    }
    EXPECT_FALSE(bringGameToFront(identityOf(folder.path()))) << "the ended game's window";
}

// Holds a file as a virus scanner does, letting others read it but not rename or delete it.
HANDLE holdAsAScannerDoes(const std::filesystem::path& file) {
    return CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0,
                       nullptr);
}

// Another program holds the memory while the game learns: for a moment, and the game learns
// once it lets go; for longer, and the game says so and the memory stays as it was.
TEST_F(Win32WindowTest, AMemoryHeldByAnotherProgramForAMomentIsStillLearntAndForLongerTold) {
    random.numbers = {ScriptedRandom::humanBegins, ScriptedRandom::humanBegins,
                      ScriptedRandom::humanBegins};
    ShownGame shown(clock, random, folder.path());
    Win32Window& window = shown.window;
    const std::filesystem::path memory = folder.path() / "Datensammlung.txt";

    pressKey(window, '3');
    click(window, Control::Label3);
    const std::string before = folder.files().at("Datensammlung.txt");
    {
        HANDLE held = holdAsAScannerDoes(memory);
        ASSERT_NE(held, INVALID_HANDLE_VALUE);
        std::thread letGo([held] {
            Sleep(150);
            CloseHandle(held);
        });
        ModalAnswer problem(L"#32770", WM_COMMAND, IDOK);
        click(window, Control::Command9);
        letGo.join();
        EXPECT_FALSE(problem.shown()) << problem.text();
    }
    const std::string learnt = folder.files().at("Datensammlung.txt");
    EXPECT_NE(learnt, before);

    pressKey(window, '3');
    click(window, Control::Label3);
    HANDLE held = holdAsAScannerDoes(memory);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    ModalAnswer problem(L"#32770", WM_COMMAND, IDOK);
    click(window, Control::Command9);
    EXPECT_EQ(problem.title(), messageTitle);
    EXPECT_NE(problem.text().find("Datensammlung.txt"), std::string::npos) << problem.text();
    EXPECT_NE(problem.text().find("von einem anderen Programm benutzt"), std::string::npos)
        << problem.text();
    CloseHandle(held);
    EXPECT_EQ(folder.files().at("Datensammlung.txt"), learnt);
}

// A folder whose name is longer than the system's old limit of 260 characters.
TEST_F(Win32WindowTest, PlaysAndLearnsInAFolderDeeperThan260Characters) {
    std::wstring deep = L"\\\\?\\" + folder.path().wstring();
    while (deep.size() < 300) {
        deep += L"\\Ein tiefer Ordner für STEINFALL";
        ASSERT_TRUE(CreateDirectoryW(deep.c_str(), nullptr));
    }
    const std::filesystem::path playing = deep.substr(4);
    random.numbers = {ScriptedRandom::humanBegins, ScriptedRandom::humanBegins};
    {
        ShownGame shown(clock, random, playing);
        ASSERT_FALSE(shown.window.ended());
        pressKey(shown.window, '3');
        click(shown.window, Control::Label3);
        click(shown.window, Control::Command9);
    }
    const std::wstring memory = deep + L"\\Datensammlung.txt";
    WIN32_FILE_ATTRIBUTE_DATA data{};
    ASSERT_TRUE(GetFileAttributesExW(memory.c_str(), GetFileExInfoStandard, &data));
    EXPECT_GT(data.nFileSizeLow, 200u) << "the game was not learnt";
}

}  // namespace
}  // namespace steinfall

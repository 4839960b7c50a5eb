// How a game runs through the window: turns, the column buttons, the computer's move, results,
// the switches and failing files, seen through the recording window.

#include <algorithm>

#include "Session.h"

namespace steinfall {
namespace {

// Adds to the session fixture a start with chosen switches and beginner, checks over all column
// buttons at once, and the log file's current text.
class GameTest : public SessionTest {
protected:
    // Starts with the switches as given (second player, move mode, templates) and the human
    // side beginning, unless the computer is asked to.
    Session& startWith(int secondPlayer, int moveMode, int templates, bool computerBegins = false) {
        // The settings file is written before start so the switches come from it: a title, a
        // dashed line, two zeros, then the second-player, move-mode and template values, each
        // between spaces and ending in CR LF.
        folder.write("Quarlik.cfg", "Quarlik.cfg\r\n-----------\r\n 0 \r\n 0 \r\n " +
                                        std::to_string(secondPlayer) + " \r\n " +
                                        std::to_string(moveMode) + " \r\n " +
                                        std::to_string(templates) + " \r\n");
        // push_front puts who begins ahead of any numbers a test queued before, such as the
        // computer's opening column, so it is drawn first.
        random.numbers.push_front(computerBegins ? ScriptedRandom::computerBegins
                                                 : ScriptedRandom::humanBegins);
        return start();
    }

    // Hidden buttons still count, so a full column's hidden button can be enabled; with some
    // enabled and some not, both checks are false.
    static bool columnButtonsEnabled(const Session& run) {
        return std::all_of(columnButtons.begin(), columnButtons.end(),
                           [&](Control button) { return run.window[button].enabled; });
    }
    static bool columnButtonsDisabled(const Session& run) {
        return std::none_of(columnButtons.begin(), columnButtons.end(),
                            [&](Control button) { return run.window[button].enabled; });
    }

    // Reads the whole file anew on each call, so a copy taken earlier shows what a later step
    // appended.
    std::string log() const { return folder.text("Quarlik.log"); }
};

// On the human's turn the label is disabled and takes no click; after the human's drop it becomes
// the button for the computer's move.
TEST_F(GameTest, TheTurnLabelShowsTheSideOnTurn) {
    Session& run = startWith(0, 0, 0);
    const ControlState& label = run.window[Control::Label1];
    EXPECT_EQ(label.caption, "Spieler");
    EXPECT_EQ(label.back, Colour::Yellow);
    EXPECT_EQ(label.text, Colour::Black);
    EXPECT_FALSE(label.enabled);
    EXPECT_FALSE(run.window.click(Control::Label1)) << "a disabled label takes no click";

    run.dropInto(3);
    EXPECT_EQ(label.caption, "Computer");
    EXPECT_EQ(label.back, Colour::LightRed);
    EXPECT_EQ(label.text, Colour::White);
    EXPECT_TRUE(label.enabled);
    EXPECT_TRUE(columnButtonsDisabled(run)) << "without a second player only the label moves on";
    EXPECT_FALSE(run.window.click(Control::Command2));
    EXPECT_FALSE(run.window[Control::Label7].shown);

    // The computer's column 3 lands on the human's piece in cell 3, so the second position holds M
    // at index 3 and C at index 10, one row of seven higher.
    random.numbers = {ScriptedRandom::forColumn(3)};
    run.click(Control::Label1);
    EXPECT_EQ(run.state().Stellung[1],
              "ooo"
              "M"
              "ooo"
              "ooo"
              "C" +
                  std::string(31, 'o'));
    EXPECT_TRUE(columnButtonsEnabled(run));
    EXPECT_TRUE(run.window[Control::Label7].shown) << "the computer's move may be rewarded";
    EXPECT_EQ(run.state().Runde, 2);
}

// With the second player on, the column buttons stay open on the computer's turn and a drop then
// places a computer piece: the second drop into column 0 lands in cell 7.
TEST_F(GameTest, ASecondPlayerMovesForTheComputerAsAnIntervention) {
    Session& run = startWith(1, 1, 1);
    run.dropInto(0);
    EXPECT_TRUE(columnButtonsEnabled(run));
    run.dropInto(0);
    EXPECT_EQ(run.state().Feld[7], Cell::Computer);
    EXPECT_EQ(run.window.surface().back(), "drawCircle 600 3300 200 12")
        << "in the computer's colour";
    EXPECT_FALSE(run.state().Logon);
    EXPECT_TRUE(run.window[Control::Label7].shown);
    // The computer's move record has no line end of its own; the intervention record follows on
    // the same line, then the 42-cell position indented by 26 spaces and the same cells in six
    // groups of seven.
    const std::string intervention =
        std::string(15, ' ') + "09:07:05 - Computer setzt: " + std::string(15, ' ') +
        "09:07:05 - Eingriff als Spieler 2 auf Position 0 \r\n" + std::string(26, ' ') +
        "Moooooo"
        "Coooooo" +
        std::string(28, 'o') +
        "\r\nMoooooo Coooooo ooooooo ooooooo "
        "ooooooo ooooooo \r\n";
    EXPECT_TRUE(log().ends_with(intervention));
}

// Second-player value 2 shows grey and neither opens nor closes the column buttons, which stay
// enabled after the human's drop.
TEST_F(GameTest, TheGreySecondPlayerSwitchLeavesTheColumnButtonsAsTheyWere) {
    Session& run = startWith(2, 0, 0);
    EXPECT_EQ(run.window[Control::Check1].caption, "nicht aktiv") << "grey keeps its caption";
    run.dropInto(2);
    EXPECT_TRUE(columnButtonsEnabled(run));
}

// Six drops fill column 4; the sixth piece is drawn at the top row's height of 600, and only that
// column's button is hidden.
TEST_F(GameTest, AFullColumnHidesOnlyItsButtonUntilTheNextGame) {
    Session& run = startWith(1, 0, 0);
    for (int piece = 0; piece < 6; ++piece) run.dropInto(4);
    EXPECT_FALSE(run.window[Control::Command6].shown);
    EXPECT_EQ(run.window.surface().back(), "drawCircle 3300 600 200 12");
    for (const Control button : columnButtons) {
        EXPECT_EQ(run.window[button].shown, button != Control::Command6);
    }
    EXPECT_TRUE(columnButtonsEnabled(run)) << "hidden is not disabled";
}

// After 42 pieces a click on the computer's turn label adds nothing and writes nothing; Label4
// then ends the game and Command9 sets up the next, with the human beginning.
TEST_F(GameTest, AFullBoardTakesNoComputerMoveAndANewGameClearsIt) {
    random.numbers = {ScriptedRandom::forColumn(0)};  // the computer's opening move
    Session& run = startWith(1, 0, 0, true);
    // The second player fills the board column by column; the last piece is the human's.
    for (int column = 0; column < columns; ++column) {
        while (run.window[columnButtons[column]].shown) run.dropInto(column);
    }
    ASSERT_EQ(run.state().Runde, 42);
    EXPECT_TRUE(std::none_of(run.state().Stellung.begin(), run.state().Stellung.end(),
                             [](const std::string& entry) { return entry.empty(); }));
    ASSERT_EQ(run.state().Dran, Side::Computer);
    const std::string logBefore = log();
    run.click(Control::Label1);
    EXPECT_EQ(run.state().Runde, 42) << "no piece outside the board";
    EXPECT_EQ(log(), logBefore) << "and nothing written";

    run.click(Control::Label4);
    random.numbers = {ScriptedRandom::humanBegins};
    run.click(Control::Command9);
    for (const Control button : columnButtons) EXPECT_TRUE(run.window[button].shown);
    const auto& surface = run.window.surface();
    // One filled box, then 42 empty holes of radius 200 in colour 0, top row first.
    ASSERT_EQ(surface.size(), 43u);
    EXPECT_EQ(surface[0], "drawFilledBox 250 250 5000 4350 9");
    EXPECT_EQ(std::count_if(surface.begin(), surface.end(),
                            [](const std::string& call) { return call.ends_with(" 200 0"); }),
              42);
    EXPECT_EQ(surface[1], "drawCircle 600 600 200 0") << "holes from the top row down";
}

// With the computer beginning, its opening move is made during start: Runde is 1 and its piece
// from column 6 sits in cell 6, with Command2 disabled for that move and open again for the human.
TEST_F(GameTest, TheComputerBeginsAtOnceWhateverTheSecondPlayerSwitch) {
    random.numbers = {ScriptedRandom::forColumn(6)};
    Session& run = startWith(0, 0, 0, true);
    EXPECT_EQ(run.state().Runde, 1);
    EXPECT_EQ(run.state().Stellung[0],
              "oooooo"
              "C" +
                  std::string(35, 'o'));
    EXPECT_EQ(run.state().Dran, Side::Mensch);
    EXPECT_TRUE(columnButtonsEnabled(run)) << "disabled for the computer, then open for the human";
    const auto& calls = run.window.calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "setEnabled Command2 0"), calls.end());
    EXPECT_TRUE(run.window[Control::Label7].shown);
    EXPECT_EQ(run.window[Control::Check2].caption, "würfeln");
    for (const Control label : {Control::Label2, Control::Label3, Control::Label4}) {
        EXPECT_TRUE(run.window[label].shown);
        EXPECT_EQ(run.window[label].left, 5500);
        EXPECT_EQ(run.window[label].width, 1215);
    }
    EXPECT_EQ(run.window[Control::Label3].text, Colour::WindowText);
    EXPECT_EQ(run.window[Control::Label2].caption, "Computer\n\rgewinnt");
}

// A click on Label2 declares the computer's win after one move, giving winner 'C' and game value
// 1; the result labels give way to the exit and new-game buttons, and a later drop is still taken
// as move two.
TEST_F(GameTest, AResultShowsTheExitAndNewGameButtonsAndPlayGoesOn) {
    random.numbers = {ScriptedRandom::forColumn(2)};
    Session& run = startWith(0, 0, 0, true);
    run.click(Control::Label2);
    EXPECT_EQ(run.state().Gewinner, 'C');
    EXPECT_EQ(run.state().Spielwert, 1);
    for (const Control label : {Control::Label2, Control::Label3, Control::Label4}) {
        EXPECT_FALSE(run.window[label].shown);
    }
    EXPECT_TRUE(run.window[Control::Command1].shown);
    EXPECT_TRUE(run.window[Control::Command9].shown);
    EXPECT_TRUE(run.window[Control::Label7].shown) << "beneath the exit button, but still there";
    EXPECT_TRUE(log().ends_with(" - Spielende: \"Quarlik.exe\" gewinnt nach 1 Zügen\"\r\n"));
    run.dropInto(2);
    EXPECT_EQ(run.state().Runde, 2);
}

// Logging follows the check state, not the click: setting the state to 1 when it already is 1
// writes nothing.
TEST_F(GameTest, SwitchesChangeTheirCaptionAndAreLoggedOnlyWhenTheirStateChanges) {
    Session& run = startWith(0, 0, 0);
    EXPECT_EQ(log().find("Spielzüge"), std::string::npos) << "switches left off write nothing";
    run.click(Control::Check2);
    EXPECT_EQ(run.window[Control::Check2].caption, "berechnen");
    EXPECT_TRUE(log().ends_with("09:07:05 - Spielzüge werden berechnet\r\n"));
    const std::string logBefore = log();
    run.window.setCheckState(Control::Check2, 1);
    EXPECT_EQ(log(), logBefore);
    run.click(Control::Check2);
    EXPECT_EQ(run.window[Control::Check2].caption, "würfeln");
    EXPECT_TRUE(log().ends_with("09:07:05 - Spielzüge werden ausgewürfelt\r\n"));
}

// A grey move-mode switch, value 2, goes to 0 on a click and logs the rolled mode once, indented
// by 15 spaces.
TEST_F(GameTest, AGreySwitchClickedTurnsOff) {
    Session& run = startWith(0, 2, 0);
    EXPECT_EQ(run.window[Control::Check2].caption, "nicht aktiv");
    const std::string logBefore = log();
    run.click(Control::Check2);
    EXPECT_EQ(run.window[Control::Check2].check, 0);
    EXPECT_EQ(run.window[Control::Check2].caption, "würfeln");
    EXPECT_EQ(log(),
              logBefore + std::string(15, ' ') + "09:07:05 - Spielzüge werden ausgewürfelt\r\n");
}

// With the move mode grey a click on Label1 makes no move: Runde stays 1 and the computer stays on
// turn.
TEST_F(GameTest, AGreyMoveModeMakesNoComputerMove) {
    Session& run = startWith(0, 2, 0);
    run.dropInto(1);
    run.click(Control::Label1);
    EXPECT_EQ(run.state().Runde, 1);
    EXPECT_EQ(run.state().Dran, Side::Computer);
}

// Clicking the template switch twice leaves it off, so the computed move writes no pattern record
// and leaves all seven Wertung values at zero; once the switch is on, the same scripted column
// logs a pattern found.
TEST_F(GameTest, WithTemplatesOffTheComputedMoveLeavesThePatternsAlone) {
    Session& run = startWith(1, 1, 0);
    run.dropInto(1);
    run.dropInto(0);
    run.dropInto(2);  // human pieces in cells 1 and 2: "CMM" would hit from column 0
    random.numbers = {ScriptedRandom::forColumn(0)};
    run.click(Control::Check3);
    run.click(Control::Check3);  // off again
    const std::string logBefore = log();
    run.click(Control::Label1);
    const std::string records = log().substr(logBefore.size());
    EXPECT_EQ(records.find("Muster gefunden"), std::string::npos);
    EXPECT_EQ(run.state().Wertung, (std::array<double, 7>{}));

    run.dropInto(5);
    run.click(Control::Check3);
    random.numbers = {ScriptedRandom::forColumn(0)};
    run.click(Control::Label1);
    EXPECT_NE(log().find("Muster gefunden", logBefore.size()), std::string::npos);
}

// A plain file stands where the program's folder should be, so start-up cannot write there:
// exactly one message naming that path, the window ends, and no random seed is set.
TEST_F(GameTest, StartUpInAFolderThatCannotBeWrittenEndsWithOneMessage) {
    folder.write("kein Ordner", "");
    RecordingWindow window;
    Form1 form(window, clock, random, folder.path() / "kein Ordner");
    form.startUp();
    ASSERT_EQ(window.errors().size(), 1u);
    EXPECT_NE(window.errors()[0].find((folder.path() / "kein Ordner").string()), std::string::npos);
    EXPECT_TRUE(window.ended());
    EXPECT_TRUE(random.seeds.empty()) << "no game was set up";
}

// Writes to LetztesSpiel.log fail through the move, the result and the new game, yet one error is
// shown; the game still reaches Datensammlung.txt with the human's piece at index 3, and the next
// game starts at Runde 0.
TEST_F(GameTest, AFailedWriteIsReportedOnceAndTheGameGoesOn) {
    Session& run = startWith(0, 0, 0);
    std::filesystem::remove(folder.path() / "LetztesSpiel.log");
    std::filesystem::create_directory(folder.path() / "LetztesSpiel.log");  // cannot be appended to
    run.dropInto(3);
    run.click(Control::Label3);
    random.numbers = {ScriptedRandom::humanBegins};
    run.click(Control::Command9);
    ASSERT_EQ(run.window.errors().size(), 1u);
    EXPECT_NE(run.window.errors()[0].find("\"LetztesSpiel.log\""), std::string::npos);
    EXPECT_NE(folder.read("Datensammlung.txt")
                  .find("ooo"
                        "M"),
              std::string::npos)
        << "the game was still learnt";
    EXPECT_EQ(run.state().Runde, 0) << "and the next one set up";
}

}  // namespace
}  // namespace steinfall

// What a screen reader hears at each moment of a game, and the keys that press a control from
// anywhere in the window: both shared by every window.

#include <optional>
#include <string>
#include <vector>

#include "Session.h"
#include "ui/Announcements.h"
#include "ui/Keys.h"

namespace steinfall {
namespace {

class AnnouncementTest : public SessionTest {
protected:
    // Rolled moves; the second player switch as given.
    Session& startWith(int secondPlayer, double whoBegins) {
        folder.write("Quarlik.cfg", "Quarlik.cfg\r\n-----------\r\n 0 \r\n 0 \r\n " +
                                        std::to_string(secondPlayer) + " \r\n 0 \r\n 0 \r\n");
        random.numbers.push_front(whoBegins);
        return start();
    }

    // What the window was told since the last look, one entry per handled event.
    std::vector<std::string> heard(const Session& run) {
        const auto& all = run.window.announcements();
        std::vector<std::string> news(all.begin() + static_cast<long>(seen_), all.end());
        seen_ = all.size();
        return news;
    }

private:
    std::size_t seen_ = 0;
};

using Heard = std::vector<std::string>;

TEST_F(AnnouncementTest, EachMomentIsToldOnceItsEventIsHandled) {
    Session& run = startWith(0, ScriptedRandom::humanBegins);
    EXPECT_EQ(heard(run), Heard{"Neues Spiel. Am Zug: Spieler."});

    run.dropInto(4);
    EXPECT_EQ(heard(run), Heard{"Spieler: Spalte 4. Am Zug: Computer."});
    random.numbers = {ScriptedRandom::forColumn(3)};
    run.click(Control::Label1);
    EXPECT_EQ(heard(run), Heard{"Computer: Spalte 3. Am Zug: Spieler."});

    // A switch or a reward is no news; a second player moves for the computer's side.
    run.click(Control::Check1);
    run.click(Control::Label7);
    EXPECT_EQ(heard(run), Heard{});
    run.dropInto(0);
    run.dropInto(6);
    EXPECT_EQ(heard(run), (Heard{"Spieler: Spalte 0. Am Zug: Computer.",
                                 "Computer: Spalte 6. Am Zug: Spieler."}));

    run.click(Control::Label3);
    EXPECT_EQ(heard(run), Heard{"Spieler gewinnt. Weiter mit Neustart oder C I A O."});

    // The next game: the computer begins and has moved before anyone hears of the game.
    random.numbers = {ScriptedRandom::computerBegins, ScriptedRandom::forColumn(5)};
    run.click(Control::Command9);
    EXPECT_EQ(heard(run), Heard{"Neues Spiel. Computer: Spalte 5. Am Zug: Spieler."});
}

TEST_F(AnnouncementTest, AComputerThatCannotMoveAtTheStartLeavesTheTurnToBeTold) {
    folder.write("Quarlik.cfg",
                 "Quarlik.cfg\r\n-----------\r\n 0 \r\n 0 \r\n 0 \r\n 2 \r\n 0 \r\n");
    random.numbers = {ScriptedRandom::computerBegins};
    Session& run = start();
    EXPECT_EQ(run.state().Runde, 0) << "the grey move mode chooses no move";
    EXPECT_EQ(heard(run), Heard{"Neues Spiel. Am Zug: Computer."});
}

TEST(Announcements, EveryResultIsToldWithWhatComesNext) {
    const std::pair<Result, const char*> results[] = {
        {Result::ComputerWins, "Computer gewinnt. Weiter mit Neustart oder C I A O."},
        {Result::HumanWins, "Spieler gewinnt. Weiter mit Neustart oder C I A O."},
        {Result::Draw, "Unentschieden. Weiter mit Neustart oder C I A O."},
    };
    for (const auto& [result, told] : results) EXPECT_EQ(resultAnnouncement(result), told);
}

TEST(Keys, DigitsAndCPressTheirControlsAndNoOtherKeyPressesAnything) {
    const std::pair<char, std::optional<Control>> keys[] = {
        {'0', Control::Command2}, {'3', Control::Command5}, {'6', Control::Command8},
        {'C', Control::Label1},   {'c', Control::Label1},   {'7', std::nullopt},
        {'/', std::nullopt},      {'S', std::nullopt},      {'U', std::nullopt},
        {' ', std::nullopt},      {'\0', std::nullopt},
    };
    for (const auto& [key, control] : keys) {
        EXPECT_EQ(controlOfKey({key, true, false}), control) << key;
    }
}

TEST(Keys, AKeyWithAModifierOrHeldDownPressesNothing) {
    for (const char key : {'0', 'C', ' ', '\r'}) {
        for (const auto& [plain, repeated] :
             {std::pair{false, false}, {true, true}, {false, true}}) {
            const KeyPress press{key, plain, repeated};
            EXPECT_EQ(controlOfKey(press), std::nullopt) << key << plain << repeated;
            EXPECT_FALSE(pressesFocusedControl(press)) << key << plain << repeated;
        }
    }
    EXPECT_TRUE(pressesFocusedControl({' ', true, false}));
    EXPECT_TRUE(pressesFocusedControl({'\r', true, false}));
    EXPECT_FALSE(pressesFocusedControl({'C', true, false}));
}

}  // namespace
}  // namespace steinfall

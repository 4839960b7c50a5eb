// Setting up a new game.

#include "app/Form1.h"
#include "board/BoardDrawing.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "ui/Announcements.h"

namespace steinfall {

namespace {
// Label1, Label7, the result labels and both end buttons share this left edge and width. At 5500
// they lie right of Bild1, which ends at 100 + 5250 = 5350.
constexpr int rightColumnLeft = 5500;
constexpr int rightColumnWidth = 1215;
// Left edge of each column's button, indexed by column. The steps lie close to the 675-twip hole
// spacing.
constexpr std::array<int, columns> columnButtonLefts = {400, 1090, 1795, 2470, 3160, 3850, 4540};
}  // namespace

void Form1::Spielbeginn() {
    announce(newGameAnnouncement());
    for (const Control button : columnButtons) window_.setShown(button, true);
    Runde = 0;
    // Clearing the positions matters when no move is made: Spielauswertung still writes entry 0,
    // which would otherwise hold the previous game's position.
    Stellung.fill({});
    Farbe1 = Colour::LightBlue;
    Farbe2 = Colour::LightRed;
    Farbe3 = Colour::Yellow;
    window_.setBackColour(Control::Form1, Colour::White);
    placeButton(Control::Command1, 4920);
    placeButton(Control::Command9, 4320);
    window_.setLeft(Control::Label1, rightColumnLeft);
    window_.setWidth(Control::Label1, rightColumnWidth);
    window_.setShown(Control::Label7, false);
    window_.setLeft(Control::Label7, rightColumnLeft);
    window_.setWidth(Control::Label7, rightColumnWidth);
    window_.setBackColour(Control::Label7, Farbe2);
    window_.setTextColour(Control::Label7, Colour::White);

    // The seed is the seconds since midnight, so games started in different seconds draw different
    // sequences. The beginner is 1 + int(2 * r): a draw of 0.3 gives 1, the human, and 0.7 gives
    // 2, the computer.
    random_.seed(static_cast<std::uint32_t>(clock_.now().secondsSinceMidnight()));
    Spieler = 1 + static_cast<int>(2 * random_.next());
    // Must follow the draw, because Spielfeldzeichnen sets the side on turn from Spieler; it also
    // empties Feld.
    Spielfeldzeichnen();

    for (const ResultLabel& resultLabel : resultLabels) {
        window_.setLeft(resultLabel.label, rightColumnLeft);
        window_.setWidth(resultLabel.label, rightColumnWidth);
    }
    window_.setBackColour(Control::Label2, Farbe2);
    window_.setTextColour(Control::Label2, Colour::White);
    window_.setBackColour(Control::Label3, Farbe3);
    window_.setBackColour(Control::Label4, Colour::Grey);
    window_.setTextColour(Control::Label4, Colour::White);
    for (const ResultLabel& resultLabel : resultLabels) {
        window_.setCaption(resultLabel.label, resultLabel.caption);
    }

    // When the computer begins, it moves at once. Its move was announced by setzen and Runde is
    // then 1, so the turn announcement is skipped. If the move-mode switch is grey, Computerzug
    // returns without moving, Runde stays 0 and the turn is announced.
    if (Dran == Side::Computer) Computerzug();
    if (Runde == 0) announce(turnAnnouncement(Dran));
    // The result labels are shown only after the opening move.
    for (const ResultLabel& resultLabel : resultLabels) window_.setShown(resultLabel.label, true);
}

// The exit and new-game buttons wait, hidden, until a result is declared.
void Form1::placeButton(Control button, int top) {
    window_.setLeft(button, rightColumnLeft);
    window_.setTop(button, top);
    window_.setShown(button, false);
}

void Form1::Spielfeldzeichnen() {
    // setTurn sets the turn colours and enables the column buttons according to Check1.
    setTurn(Spieler == 1 ? Side::Mensch : Side::Computer);
    showSwitchCaption(Control::Check2);

    // Bild1 spans 100 to 5350 across and 100 to 4750 down, which contains the board box from (250,
    // 250) to (5000, 4350).
    window_.setLeft(Control::Bild1, 100);
    window_.setTop(Control::Bild1, 100);
    window_.setWidth(Control::Bild1, 5250);
    window_.setHeight(Control::Bild1, 4650);
    window_.clearSurface();
    window_.drawFilledBox(boardTopLeft.x, boardTopLeft.y, boardBottomRight.x, boardBottomRight.y,
                          Farbe1);
    // Example: column 0, row 0 has its centre at (600, 3975), and column 6, row 5 at (4650, 600).
    for (int column = 0; column < columns; ++column) {
        for (int row = rows - 1; row >= 0; --row) {
            const Point centre = holeCentre(column, row);
            window_.drawCircle(centre.x, centre.y, holeRadius, Colour::Black);
        }
    }
    for (int column = 0; column < columns; ++column) {
        window_.setLeft(columnButtons[column], columnButtonLefts[column]);
    }
    // The cells are cleared here, so every caller that draws a new board also starts from an empty
    // one.
    Feld = emptyBoard();
}

}  // namespace steinfall

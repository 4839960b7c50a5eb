// Placing a piece and handing the turn over.

#include <cassert>

#include "app/Form1.h"
#include "board/BoardDescription.h"
#include "board/BoardDrawing.h"
#include "ui/Announcements.h"

namespace steinfall {

void Form1::columnClicked(int column) {
    if (Dran == Side::Computer) Logon = true;  // a person moves for the computer's side
    Spalte = column;
    setzen();
}

void Form1::setzen() {
    const int height = fillHeight(Feld, Spalte);
    assert(height < rows && Runde < cellCount);
    const Point centre = holeCentre(Spalte, height);
    window_.drawCircle(centre.x, centre.y, holeRadius, Farbe);
    Feld[cellIndex(Spalte, height)] = pieceOf(Dran);
    log_.writeMoveStart(nameOf(Dran));
    announce(moveAnnouncement(Dran, Spalte));
    dransein();
    if (height == rows - 1) window_.setShown(columnButtons[Spalte], false);
    Stellung[Runde] = positionString(Feld);
    if (Logon) {
        log_.writeIntervention(Spalte, Stellung[Runde]);
        Logon = false;
    }
    log_.writeMoveEnd(rowGroups(Stellung[Runde]));
    ++Runde;
}

void Form1::dransein() {
    setTurn(otherSide(Dran));
    window_.setShown(Control::Label7, Dran == Side::Mensch);
}

void Form1::setTurn(Side side) {
    Dran = side;
    const bool computer = side == Side::Computer;
    Farbe = computer ? Farbe2 : Farbe3;
    window_.setBackColour(Control::Label1, Farbe);
    window_.setTextColour(Control::Label1, computer ? Colour::White : Colour::Black);
    window_.setCaption(Control::Label1, std::string(sideName(side)));
    window_.setEnabled(Control::Label1, computer);
    // The column buttons stay open for the computer's side only when a second player may use
    // them; in the switch's grey state they keep what they had.
    const int secondPlayer = window_.checkState(Control::Check1);
    if (!computer || secondPlayer == 1) {
        setColumnButtonsEnabled(true);
    } else if (secondPlayer == 0) {
        setColumnButtonsEnabled(false);
    }
}

void Form1::setColumnButtonsEnabled(bool enabled) {
    for (const Control button : columnButtons) window_.setEnabled(button, enabled);
}

}  // namespace steinfall

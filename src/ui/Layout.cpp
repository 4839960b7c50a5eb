/*
 * Holds the window's starting controls, one row each: caption, place and size in twips, whether
 * shown and how the caption aligns; Placements copies these places as its starting point.
 */
#include "ui/Layout.h"

namespace steinfall {

namespace {
// Short names keep each row on one line; the switches and their labels align left, every other
// control centres.
constexpr auto C = Alignment::Centred;
constexpr auto L = Alignment::Left;
}  // namespace

// The column buttons start 600 twips apart and are 495 wide, leaving 105 between neighbours; the
// right-hand column starts at 5160 or 5520 in an inner area 6930 wide, and only Label7 starts
// hidden.
const std::array<ControlLayout, 21> initialLayout = {{
    {Control::Bild1, "", 120, 120, 4680, 4650, true, C},
    {Control::Command2, "0", 480, 4920, 495, 495, true, C},
    {Control::Command3, "1", 1080, 4920, 495, 495, true, C},
    {Control::Command4, "2", 1680, 4920, 495, 495, true, C},
    {Control::Command5, "3", 2280, 4920, 495, 495, true, C},
    {Control::Command6, "4", 2880, 4920, 495, 495, true, C},
    {Control::Command7, "5", 3480, 4920, 495, 495, true, C},
    {Control::Command8, "6", 4080, 4920, 495, 495, true, C},
    {Control::Command9, "Neustart", 4440, 4080, 1215, 495, true, C},
    {Control::Command1, "C I A O", 4440, 4680, 1215, 495, true, C},
    {Control::Label1, "Label1", 5160, 120, 1575, 255, true, C},
    {Control::Label5, "2.Spieler", 5520, 720, 1095, 255, true, L},
    {Control::Check1, "nicht aktiv", 5520, 960, 1215, 315, true, L},
    {Control::Label6, "Computer: nächsten Zug", 5520, 1440, 1095, 375, true, L},
    {Control::Check2, "nicht aktiv", 5520, 1800, 1215, 315, true, L},
    {Control::Label8, "Muster erkennen", 5520, 2280, 1335, 255, true, L},
    {Control::Check3, "nicht aktiv", 5520, 2520, 1215, 315, true, L},
    {Control::Label3, "Label3", 5160, 3240, 1575, 495, true, C},
    {Control::Label4, "Label4", 5160, 3840, 1575, 495, true, C},
    {Control::Label2, "Label2", 5160, 4440, 1575, 495, true, C},
    {Control::Label7, "Guter Zug", 5160, 5160, 1575, 255, false, C},
}};

}  // namespace steinfall

/*
 * Sends the four setters through one step that stores the new twips and then asks the toolkit to
 * place the control, so what shows follows the stored placement.
 */
#include "ui/PlacingWindow.h"

namespace steinfall {

void PlacingWindow::setLeft(Control control, int twips) {
    changePlacement(control, &Placement::left, twips);
}

void PlacingWindow::setTop(Control control, int twips) {
    changePlacement(control, &Placement::top, twips);
}

void PlacingWindow::setWidth(Control control, int twips) {
    changePlacement(control, &Placement::width, twips);
}

void PlacingWindow::setHeight(Control control, int twips) {
    changePlacement(control, &Placement::height, twips);
}

void PlacingWindow::changePlacement(Control control, int Placement::*measure, int twips) {
    // Storing first lets place read the changed measure.
    placements_.set(control, measure, twips);
    place(control);
}

}  // namespace steinfall

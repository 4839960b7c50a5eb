#pragma once

#include "ui/Placements.h"
#include "ui/Window.h"

namespace steinfall {

// What every toolkit's window shares of placing its controls: it keeps each control's place in
// twips, and a change of one measure puts the control where its placement now says.
class PlacingWindow : public Window {
public:
    void setLeft(Control control, int twips) final;
    void setTop(Control control, int twips) final;
    void setWidth(Control control, int twips) final;
    void setHeight(Control control, int twips) final;

protected:
    const Placements& placements() const { return placements_; }
    // Puts the control where its placement says, in the toolkit's pixels.
    virtual void place(Control control) = 0;

private:
    void changePlacement(Control control, int Placement::*measure, int twips);

    Placements placements_;
};

}  // namespace steinfall

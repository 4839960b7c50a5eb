#pragma once

#include <array>

#include "ui/Control.h"

namespace steinfall {

// A control's place in twips, relative to the window's inner area.
struct Placement {
    int left = 0, top = 0, width = 0, height = 0;
};

// A place in whole pixels.
struct PixelBox {
    int left, top, width, height;
};

// Where every control lies: first as laid out, then as the game moves and resizes it.
class Placements {
public:
    Placements();

    void set(Control control, int Placement::*measure, int twips);

    // The control's place at the screen's dots per inch. Edges are rounded to whole pixels, not
    // sizes, so controls laid side by side in twips stay so.
    PixelBox pixelsAt(Control control, double dotsPerInch) const;

private:
    std::array<Placement, controlCount> twips_{};
};

}  // namespace steinfall

/*
 * Keeps each control's place in twips, indexed by the control's enum value and starting from the
 * initial layout, and turns a place into whole pixels on request.
 */
#include "ui/Placements.h"

#include "ui/Layout.h"
#include "ui/Twips.h"

namespace steinfall {

namespace {
std::size_t indexOf(Control control) {
    return static_cast<std::size_t>(control);
}
}  // namespace

Placements::Placements() {
    for (const ControlLayout& layout : initialLayout) {
        twips_[indexOf(layout.control)] = {layout.left, layout.top, layout.width, layout.height};
    }
}

void Placements::set(Control control, int Placement::*measure, int twips) {
    // The member pointer picks which of the four measures changes; the other three keep their
    // values.
    twips_[indexOf(control)].*measure = twips;
}

PixelBox Placements::pixelsAt(Control control, double dotsPerInch) const {
    const Placement& twips = twips_[indexOf(control)];
    const int left = steinfall::pixelsAt(twips.left, dotsPerInch);
    const int top = steinfall::pixelsAt(twips.top, dotsPerInch);
    // Sizes are differences of rounded edges: at 144 dpi, left 15 and width 15 twips give edges 2
    // and 3, so width 1.
    return {left, top, steinfall::pixelsAt(twips.left + twips.width, dotsPerInch) - left,
            steinfall::pixelsAt(twips.top + twips.height, dotsPerInch) - top};
}

}  // namespace steinfall

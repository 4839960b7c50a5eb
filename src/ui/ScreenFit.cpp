/*
 * Places a window frame inside one screen's available area, and places a second window beside a
 * given frame. fittedPosition keeps a place that already fits, otherwise it clamps the frame into
 * the best area; besidePosition tries the right side, then the left, through it.
 */
#include "ui/ScreenFit.h"

#include <algorithm>
#include <cassert>

namespace steinfall {

namespace {
bool contains(const ScreenRect& outer, const ScreenRect& inner) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

long long overlap(const ScreenRect& a, const ScreenRect& b) {
    const long long width = std::min(a.right, b.right) - std::max(a.left, b.left);
    const long long height = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
    // Rectangles that only touch or lie apart overlap by 0.
    return width > 0 && height > 0 ? width * height : 0;
}

// How far, squared, the window would have to travel to touch the area.
long long squaredDistance(const ScreenRect& window, const ScreenRect& area) {
    // Each axis counts 0 where the window's span meets or crosses the area's, so only the gaps add
    // up.
    const long long dx = std::max({0, area.left - window.right, window.left - area.right});
    const long long dy = std::max({0, area.top - window.bottom, window.top - area.bottom});
    return dx * dx + dy * dy;
}

// The nearest start along one axis that keeps a length inside [first, end).
int fittedStart(int start, int length, int first, int end) {
    // Taking the max last keeps the start at first when the length exceeds the area: start 900
    // with length 300 in [0, 1000) gives 700, and length 1200 gives 0.
    return std::max(first, std::min(start, end - length));
}
}  // namespace

ScreenPoint fittedPosition(ScreenPoint wanted, int width, int height,
                           const std::vector<ScreenRect>& availableAreas) {
    // Callers must pass at least one area.
    assert(!availableAreas.empty());
    const ScreenRect window{wanted.x, wanted.y, wanted.x + width, wanted.y + height};
    const auto fits = [&](const ScreenRect& area) { return contains(area, window); };
    if (std::any_of(availableAreas.begin(), availableAreas.end(), fits)) return wanted;

    const auto better = [&](const ScreenRect& a, const ScreenRect& b) {
        const long long overlapA = overlap(window, a), overlapB = overlap(window, b);
        // Equal overlaps, including areas the window misses altogether, go to the nearer area.
        if (overlapA != overlapB) return overlapA > overlapB;
        return squaredDistance(window, a) < squaredDistance(window, b);
    };
    const ScreenRect area = *std::min_element(availableAreas.begin(), availableAreas.end(), better);
    return {fittedStart(wanted.x, width, area.left, area.right),
            fittedStart(wanted.y, height, area.top, area.bottom)};
}

ScreenPoint besidePosition(ScreenRect window, int width, int height, int gap,
                           const std::vector<ScreenRect>& availableAreas) {
    const ScreenPoint right{window.right + gap, window.top};
    const ScreenPoint left{window.left - gap - width, window.top};
    for (const ScreenPoint wanted : {right, left}) {
        const ScreenPoint fitted = fittedPosition(wanted, width, height, availableAreas);
        // A side is taken only when fitting leaves it unmoved.
        if (fitted.x == wanted.x && fitted.y == wanted.y) return wanted;
    }
    return fittedPosition(right, width, height, availableAreas);
}

}  // namespace steinfall

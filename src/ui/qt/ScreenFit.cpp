/*
 * Moves a window's rectangle wholly into one screen's available area: a place that already fits is
 * returned unchanged, otherwise one screen is picked by overlap, then by distance, and each axis
 * is clamped into it.
 */
#include "ui/qt/ScreenFit.h"

#include <algorithm>
#include <cassert>

namespace steinfall {

namespace {
long long overlap(const QRect& a, const QRect& b) {
    const QRect common = a.intersected(b);
    // Zero when the rectangles share no pixel; the product is taken in long long so that large
    // areas cannot overflow int.
    return common.isEmpty() ? 0 : static_cast<long long>(common.width()) * common.height();
}

// How far, squared, the window would have to travel to touch the area.
long long squaredDistance(const QRect& window, const QRect& area) {
    // Each axis adds only the gap on the side where the rectangles are apart, and 0 where they
    // overlap on that axis.
    const long long dx = std::max({0, area.left() - window.right(), window.left() - area.right()});
    const long long dy = std::max({0, area.top() - window.bottom(), window.top() - area.bottom()});
    return dx * dx + dy * dy;
}

// The nearest start along one axis that keeps a length inside [first, first + room).
int fittedStart(int start, int length, int first, int room) {
    // Example: start 1900, length 800, first 0, room 1920 gives min(1900, 1120) = 1120; a length
    // larger than the room clamps to first.
    return std::max(first, std::min(start, first + room - length));
}
}  // namespace

QPoint fittedPosition(QPoint wanted, QSize frame, const QList<QRect>& availableAreas) {
    assert(!availableAreas.isEmpty());
    const QRect window(wanted, frame);
    const auto fits = [&](const QRect& area) { return area.contains(window); };
    if (std::any_of(availableAreas.begin(), availableAreas.end(), fits)) return wanted;

    const auto better = [&](const QRect& a, const QRect& b) {
        const long long overlapA = overlap(window, a), overlapB = overlap(window, b);
        if (overlapA != overlapB) return overlapA > overlapB;
        return squaredDistance(window, a) < squaredDistance(window, b);
    };
    // With better as the ordering, min_element returns the first area of greatest overlap, ties
    // going to the smaller squared distance.
    const QRect area = *std::min_element(availableAreas.begin(), availableAreas.end(), better);
    return {fittedStart(wanted.x(), frame.width(), area.left(), area.width()),
            fittedStart(wanted.y(), frame.height(), area.top(), area.height())};
}

}  // namespace steinfall

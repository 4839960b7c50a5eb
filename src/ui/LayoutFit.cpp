/*
 * Scales and centres the fixed layout within whatever area the window system gives.
 */
#include "ui/LayoutFit.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace steinfall {

LayoutFit fitLayout(int areaWidth, int areaHeight, int layoutWidth, int layoutHeight) {
    assert(layoutWidth > 0 && layoutHeight > 0);
    // The smaller ratio keeps the whole layout visible, and the clamp stops it growing: area 800 x
    // 600 for layout 400 x 500 gives min(2, 1.2) = 1, margins 200 and 50.
    const double scale = std::clamp(std::min(static_cast<double>(areaWidth) / layoutWidth,
                                             static_cast<double>(areaHeight) / layoutHeight),
                                    0.0, 1.0);
    const auto margin = [scale](int area, int layout) {
        return static_cast<int>(std::lround((area - scale * layout) / 2));
    };
    return {scale, margin(areaWidth, layoutWidth), margin(areaHeight, layoutHeight)};
}

}  // namespace steinfall

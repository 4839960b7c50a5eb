#pragma once

#include <cmath>

namespace steinfall {

// The window measures in twips; the screen in logical pixels, 15 twips each (96 per inch).
inline constexpr int twipsPerPixel = 15;

inline int pixelsOf(double twips) {
    return static_cast<int>(std::lround(twips / twipsPerPixel));
}

inline double twipsOf(int pixels) {
    return pixels * double{twipsPerPixel};
}

}  // namespace steinfall

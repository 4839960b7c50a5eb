#pragma once

#include <cmath>

namespace steinfall {

// The window measures in twips, 1440 to the inch; the screen in pixels at its dots per inch.
inline constexpr int twipsPerInch = 1440;
// Logical pixels are 15 twips each (96 per inch).
inline constexpr int twipsPerPixel = 15;
inline constexpr int logicalDotsPerInch = twipsPerInch / twipsPerPixel;

inline int pixelsAt(double twips, double dotsPerInch) {
    return static_cast<int>(std::lround(twips * dotsPerInch / twipsPerInch));
}

inline double twipsAt(int pixels, int dotsPerInch) {
    return static_cast<double>(pixels) * twipsPerInch / dotsPerInch;
}

inline int pixelsOf(double twips) {
    return static_cast<int>(std::lround(twips / twipsPerPixel));
}

inline double twipsOf(int pixels) {
    return pixels * double{twipsPerPixel};
}

}  // namespace steinfall

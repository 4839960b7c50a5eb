#pragma once

namespace steinfall {

// How the window's layout shows in the area a window system gives it: `scale` times its own size,
// its top left corner `left` and `top` pixels into the area.
struct LayoutFit {
    double scale;
    int left, top;

    bool operator==(const LayoutFit&) const = default;
};

// The layout in an area of any size: whole, as large as fits but never above its own size, and
// centred. A tiling desktop may give the window a tile smaller or larger than it asked for; every
// control stays within reach in either.
LayoutFit fitLayout(int areaWidth, int areaHeight, int layoutWidth, int layoutHeight);

}  // namespace steinfall

// The layout in the area a window system gives the window: a tiling desktop's tile may be
// narrower, lower or larger than the window, and every control must stay within reach.

#include <gtest/gtest.h>

#include "ui/LayoutFit.h"

namespace steinfall {
namespace {

constexpr int layoutWidth = 462;
constexpr int layoutHeight = 380;

TEST(LayoutFit, ShowsTheWholeLayoutCentredAndNeverLargerThanItsOwnSize) {
    const struct {
        const char* area;
        int width, height;
        LayoutFit fit;
    } cases[] = {
        {"its own size", 462, 380, {1.0, 0, 0}},
        {"a larger tile: centred, unscaled", 862, 1080, {1.0, 200, 350}},
        {"a third of a narrow screen", 231, 1000, {0.5, 0, 405}},
        {"a low tile", 1000, 190, {0.5, 385, 0}},
        {"narrower and lower: the tighter side decides", 300, 190, {0.5, 35, 0}},
        {"one pixel short", 461, 380, {461.0 / 462, 0, 0}},
        {"no room at all", 0, 0, {0.0, 0, 0}},
    };
    for (const auto& tile : cases) {
        SCOPED_TRACE(tile.area);
        const LayoutFit fit = fitLayout(tile.width, tile.height, layoutWidth, layoutHeight);
        EXPECT_DOUBLE_EQ(fit.scale, tile.fit.scale);
        EXPECT_EQ(fit.left, tile.fit.left);
        EXPECT_EQ(fit.top, tile.fit.top);
        EXPECT_LE(fit.left + fit.scale * layoutWidth, tile.width + 0.5);
        EXPECT_LE(fit.top + fit.scale * layoutHeight, tile.height + 0.5);
    }
}

}  // namespace
}  // namespace steinfall

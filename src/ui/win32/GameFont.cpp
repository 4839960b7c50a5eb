#include "ui/win32/GameFont.h"

namespace steinfall {

namespace {
// The layout was measured for a small font: the system's dialog family at 10 pixels at 96 dots
// per inch keeps every caption within its control, as in the other windows.
constexpr int fontPixels = 10;
}  // namespace

HFONT createGameFont(int dotsPerInch) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    LOGFONTW font = metrics.lfMessageFont;
    font.lfHeight = -MulDiv(fontPixels, dotsPerInch, 96);
    font.lfWidth = 0;
    return CreateFontIndirectW(&font);
}

}  // namespace steinfall

#include "ui/GameIcon.h"

#include <QImage>

#include "board/Board.h"
#include "ui/Colour.h"

namespace steinfall {

namespace {
constexpr int iconSize = 32;
constexpr int frameWidth = 2;
constexpr int paletteSize = 16;

// Whether one of the one-pixel lines between the cells runs at this offset into the frame's
// inside; the lines are spread as evenly as whole pixels allow.
bool onDividingLine(int offset, int length, int cells) {
    for (int line = 1; line < cells; ++line) {
        if (offset == (2 * line * (length + 1) + cells) / (2 * cells) - 1) return true;
    }
    return false;
}

Colour colourAt(int x, int y) {
    const int inside = iconSize - 2 * frameWidth;
    const int insideX = x - frameWidth;
    const int insideY = y - frameWidth;
    if (insideX < 0 || insideY < 0 || insideX >= inside || insideY >= inside) {
        return Colour::LightBlue;
    }
    const bool line =
        onDividingLine(insideX, inside, columns) || onDividingLine(insideY, inside, rows);
    return line ? Colour::LightRed : Colour::White;
}
}  // namespace

QImage gameIcon() {
    QImage icon(iconSize, iconSize, QImage::Format_Indexed8);
    // Palette numbers are the colour indices; the numbers the game never uses stay black.
    icon.setColorCount(paletteSize);
    for (int number = 0; number < paletteSize; ++number) {
        const Rgb rgb = rgbOf(static_cast<Colour>(number));
        icon.setColor(number, qRgb(rgb.red, rgb.green, rgb.blue));
    }
    for (int y = 0; y < iconSize; ++y) {
        for (int x = 0; x < iconSize; ++x) icon.setPixel(x, y, static_cast<int>(colourAt(x, y)));
    }
    return icon;
}

}  // namespace steinfall

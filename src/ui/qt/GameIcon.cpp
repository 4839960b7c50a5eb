#include "ui/qt/GameIcon.h"

#include <QImage>

namespace steinfall {

namespace {
constexpr int paletteSize = 16;
}  // namespace

QImage gameIcon(int size) {
    QImage image(size, size, QImage::Format_Indexed8);
    // Palette numbers are the colour indices; the numbers the game never uses stay black.
    image.setColorCount(paletteSize);
    for (int number = 0; number < paletteSize; ++number) {
        const Rgb rgb = rgbOf(static_cast<Colour>(number));
        image.setColor(number, qRgb(rgb.red, rgb.green, rgb.blue));
    }
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            image.setPixel(x, y, static_cast<int>(gameIconColourAt(x, y, size)));
        }
    }
    return image;
}

}  // namespace steinfall

/*
 * Turns a game colour into a QColor through its RGB values.
 */
#pragma once

#include <QColor>

#include "ui/Colour.h"

namespace steinfall {

inline QColor qtColourOf(Colour colour) {
    const Rgb rgb = rgbOf(colour);
    return QColor(rgb.red, rgb.green, rgb.blue);
}

}  // namespace steinfall

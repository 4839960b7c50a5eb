/*
 * Maps each palette colour to the red, green and blue values used for drawing.
 */
#include "ui/Colour.h"

namespace steinfall {

Rgb rgbOf(Colour colour) {
    switch (colour) {
        case Colour::Black:
            return {0, 0, 0};
        case Colour::Grey:
            return {128, 128, 128};
        case Colour::LightBlue:
            // LightBlue and LightRed are full blue and full red, not lightened.
            return {0, 0, 255};
        case Colour::LightRed:
            return {255, 0, 0};
        case Colour::Yellow:
            return {255, 255, 0};
        case Colour::White:
            return {255, 255, 255};
        case Colour::WindowBackground:
            return {255, 255, 255};
        case Colour::WindowText:
            return {0, 0, 0};
    }
    // Reached only by a value outside the named colours, which then draws as black.
    return {0, 0, 0};
}

}  // namespace steinfall

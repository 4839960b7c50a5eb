#pragma once

namespace steinfall {

// Colours by their number in the 16-colour palette of the classic PC text modes, plus the two
// colours the operating system gives every window.
enum class Colour {
    Black = 0,
    Grey = 8,
    LightBlue = 9,
    LightRed = 12,
    Yellow = 14,
    White = 15,
    WindowBackground = -1,
    WindowText = -2,
};

struct Rgb {
    int red, green, blue;
};

// WindowBackground and WindowText give white and black, their usual look.
Rgb rgbOf(Colour colour);

}  // namespace steinfall

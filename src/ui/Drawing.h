#pragma once

#include <string>
#include <vector>

#include "ui/Colour.h"

namespace steinfall {

// A picture as plain shapes and texts, in twips from its top left corner, made once for every
// window: a window only paints it, lines first, then dots, then texts, in the window's own font.
struct Drawing {
    enum class Anchor { Left, Centre, Right };

    struct Line {
        int x1, y1, x2, y2;
        Colour colour;
        int penPixels;
    };
    // A filled circle.
    struct Dot {
        int x, y, radius;
        Colour colour;
    };
    // One line of text; x is where the anchor lies, y the middle of the text's height.
    struct Text {
        int x, y;
        std::string text;
        Anchor anchor;
        Colour colour;
    };

    int width = 0;
    int height = 0;
    std::vector<Line> lines;
    std::vector<Dot> dots;
    std::vector<Text> texts;
};

}  // namespace steinfall

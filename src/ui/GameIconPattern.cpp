#include "ui/GameIconPattern.h"

#include <algorithm>

#include "board/Board.h"

namespace steinfall {

namespace {
// Frame and dividing lines grow with the icon: 2 and 1 pixels at 32 x 32.
struct IconMeasures {
    int size;
    int frame = std::max(1, size / 16);
    int line = std::max(1, size / 32);
    int inside = size - 2 * frame;
};

// Whether one of the lines between the cells covers this offset into the frame's inside; the
// lines are spread as evenly as whole pixels allow.
bool onDividingLine(int offset, const IconMeasures& icon, int cells) {
    for (int line = 1; line < cells; ++line) {
        const int first = (2 * line * (icon.inside + icon.line) + cells) / (2 * cells) - icon.line;
        if (offset >= first && offset < first + icon.line) return true;
    }
    return false;
}
}  // namespace

Colour gameIconColourAt(int x, int y, int size) {
    const IconMeasures icon{size};
    const int insideX = x - icon.frame;
    const int insideY = y - icon.frame;
    if (insideX < 0 || insideY < 0 || insideX >= icon.inside || insideY >= icon.inside) {
        return Colour::LightBlue;
    }
    const bool line = onDividingLine(insideX, icon, columns) || onDividingLine(insideY, icon, rows);
    return line ? Colour::LightRed : Colour::White;
}

}  // namespace steinfall

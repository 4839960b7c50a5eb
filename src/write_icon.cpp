// Writes the game's icon as a PNG file for the desktop's icon theme, from the same drawing the
// window uses.

#include <QImage>
#include <cstdio>

#include "ui/GameIcon.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s ICON.png\n", argv[0]);
        return 2;
    }
    return steinfall::gameIcon().save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}

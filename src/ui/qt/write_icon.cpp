// Writes the game's icon for the desktop's icon theme at every size of the theme, from the same
// drawing the window uses: FOLDER/16x16/apps/steinfall.png and so on.

#include <QDir>
#include <QImage>
#include <cstdio>

#include "ui/qt/GameIcon.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const QDir theme(QString::fromLocal8Bit(argv[1]));
    for (const int size : steinfall::gameIconSizes) {
        const QString apps = QString("%1x%1/apps").arg(size);
        if (!theme.mkpath(apps)) return 1;
        if (!steinfall::gameIcon(size).save(theme.filePath(apps + "/steinfall.png"), "PNG")) {
            return 1;
        }
    }
    return 0;
}

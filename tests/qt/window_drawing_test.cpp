// What the Qt window draws: the board's surface, sharp at every pixel ratio, the focus, the outline
// a drag moves, and the game's icon.

#include <gtest/gtest.h>

#include <QImageReader>
#include <QRubberBand>
#include <QTest>
#include <QWindow>
#include <set>
#include <utility>
#include <vector>

#include "WindowTesting.h"
#include "ui/qt/GameIcon.h"

namespace steinfall {
namespace {

// Labels and the board draw their focus themselves; buttons and check boxes leave it to the style.
TEST(QtWindow, PressableLabelsAndTheBoardShowTheirFocus) {
    QtWindow window;
    showAndActivate(window);
    for (const Control control : {Control::Label3, Control::Label2, Control::Bild1}) {
        SCOPED_TRACE(nameOf(control));
        QWidget& widget = window.widget(control);
        widget.clearFocus();
        const QImage unfocused = grabbed(widget);
        widget.setFocus(Qt::TabFocusReason);
        EXPECT_NE(grabbed(widget), unfocused);
    }
}

// The board as the game draws it: a box, a hole and a piece.
void drawBoardWithOnePiece(QtWindow& window) {
    window.clearSurface();
    window.drawFilledBox(250, 250, 5000, 4350, Colour::LightBlue);
    window.drawCircle(600, 600, 200, Colour::Black);
    window.drawCircle(1275, 600, 200, Colour::Yellow);
}

// The surface's pixels along its width at one height that have the given colour.
int pixelsInRow(const QImage& image, int twipsDown, const QColor& colour) {
    const int y = static_cast<int>(twipsDown * image.devicePixelRatio() / twipsPerPixel);
    int count = 0;
    for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == colour ? 1 : 0;
    return count;
}

// Whether the two device pixels of a pair ever differ. A drawing made at ratio 1 and scaled to a
// screen of ratio 2 repeats every pixel, so it never has.
bool pixelPairsDiffer(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x + 1 < image.width(); x += 2) {
            if (image.pixel(x, y) != image.pixel(x + 1, y)) return true;
        }
    }
    return false;
}

TEST(QtWindow, TheSurfaceKeepsItsDrawingSharpAtTheScreensPixelRatio) {
    QtWindow window;
    // The game widens the surface and draws on it before the window is first shown.
    window.setWidth(Control::Bild1, 5250);
    drawBoardWithOnePiece(window);
    showAndWait(window);

    const QImage surface = grabbed(window.widget(Control::Bild1));
    const qreal ratio = window.widget(Control::Form1).devicePixelRatioF();
    EXPECT_EQ(surface.size(), QSize(350, 310) * ratio);
    const std::pair<Point, QColor> expected[] = {
        {{300, 300}, blue},    {{4950, 2000}, blue},  {{5150, 2000}, white},
        {{600, 600}, black},   {{800, 600}, black},   {{1275, 600}, black},
        {{1475, 600}, yellow}, {{1075, 600}, yellow}, {{1275, 4500}, white},
    };
    for (const auto& [point, colour] : expected) {
        EXPECT_EQ(colourAt(surface, point), colour) << point.x << ", " << point.y;
    }
    // Both sides of the ring, 10 pixels each, in whole device pixels; edges may blend.
    EXPECT_NEAR(pixelsInRow(surface, 600, yellow), 2 * 10 * ratio, 2 * ratio);
    EXPECT_TRUE(pixelPairsDiffer(surface));

    window.clearSurface();
    window.widget(Control::Bild1).clearFocus();  // the focus frame is not part of the drawing
    EXPECT_EQ(pixelsInRow(grabbed(window.widget(Control::Bild1)), 600, white), surface.width());
}

TEST(QtWindow, DraggingOnTheSurfaceMovesOnlyAnOutlineOfIt) {
    QtWindow window;
    EventLog log(window);
    showAndWait(window);
    QWindow* screenWindow = window.widget(Control::Form1).windowHandle();
    const QRect surface = window.widget(Control::Bild1).geometry();
    const QPoint start = surface.center();
    const QPoint moved(40, 30);

    QTest::mousePress(screenWindow, Qt::LeftButton, {}, start);
    QTest::mouseMove(screenWindow, start + moved);
    auto* outline = window.widget(Control::Form1).findChild<QRubberBand*>();
    ASSERT_NE(outline, nullptr);
    EXPECT_TRUE(outline->isVisible());
    EXPECT_EQ(outline->geometry(), surface.translated(moved));

    QTest::mouseRelease(screenWindow, Qt::LeftButton, {}, start + moved);
    EXPECT_FALSE(outline->isVisible());
    EXPECT_EQ(window.widget(Control::Bild1).geometry(), surface);
    EXPECT_EQ(log.take(), Events{});
}

// Counts the runs of white pixels along a line through the icon: one per cell crossed.
int whiteRuns(const QImage& icon, QPoint from, QPoint step) {
    int runs = 0;
    bool inWhite = false;
    for (QPoint at = from; icon.rect().contains(at); at += step) {
        const bool white = icon.pixelColor(at) == QColor(Qt::white);
        runs += white && !inWhite ? 1 : 0;
        inWhite = white;
    }
    return runs;
}

// Drawn at each size, not scaled: only the three colours, a blue frame, and 7 x 6 cells that
// small sizes must not merge.
TEST(GameIcon, IsDrawnAtEverySizeOfTheIconThemeWithAllItsCells) {
    for (const int size : gameIconSizes) {
        SCOPED_TRACE(size);
        const QImage icon = gameIcon(size);
        ASSERT_EQ(icon.size(), QSize(size, size));
        std::set<QRgb> colours;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) colours.insert(icon.pixelColor(x, y).rgb());
        }
        EXPECT_EQ(colours, (std::set<QRgb>{blue.rgb(), red.rgb(), white.rgb()}));
        EXPECT_EQ(icon.pixelColor(0, 0), blue);
        EXPECT_EQ(icon.pixelColor(size - 1, size / 2), blue);
        // Lines through the top left cell cross every column and every row.
        int corner = 0;
        while (corner < size && icon.pixelColor(corner, corner) != white) ++corner;
        EXPECT_EQ(whiteRuns(icon, {0, corner}, {1, 0}), 7);
        EXPECT_EQ(whiteRuns(icon, {corner, 0}, {0, 1}), 6);
    }
}

// Windows draws its own icon from the icon file; every picture in it is the window's icon at that
// size, from the title bar's 16 pixels to the largest view's 256.
TEST(GameIcon, TheWindowsIconFileHoldsTheSamePictureAtEachOfItsSizes) {
    QImageReader file(WINDOWS_ICON_FILE);
    std::vector<int> sizes;
    do {
        const QImage picture = file.read();
        ASSERT_FALSE(picture.isNull()) << file.errorString().toStdString();
        const int size = picture.width();
        sizes.push_back(size);
        EXPECT_EQ(picture.convertToFormat(QImage::Format_RGB32),
                  gameIcon(size).convertToFormat(QImage::Format_RGB32))
            << size;
    } while (file.jumpToNextImage());
    ASSERT_FALSE(sizes.empty());
    EXPECT_EQ(sizes.front(), 16);
    EXPECT_EQ(sizes.back(), 256);
}

}  // namespace
}  // namespace steinfall

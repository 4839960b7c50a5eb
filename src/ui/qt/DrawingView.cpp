/*
 * Paints a Drawing it holds by value: the lines first, then the dots without an outline, then the
 * texts on top. Coordinates in twips are divided by twipsPerPixel to give pixels. setDrawing fixes
 * the widget at the drawing's pixel size, so a layout cannot stretch it.
 */
#include "ui/qt/DrawingView.h"

#include <QPainter>
#include <utility>

#include "ui/Twips.h"
#include "ui/qt/QtColour.h"
#include "ui/qt/QtText.h"

namespace steinfall {

namespace {
QPointF pointOf(int x, int y) {
    // Dividing as double keeps fractions of a pixel, which antialiasing draws.
    return {x / double{twipsPerPixel}, y / double{twipsPerPixel}};
}
}  // namespace

DrawingView::DrawingView(QWidget* parent) : QWidget(parent) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, qtColourOf(Colour::WindowBackground));
    setPalette(palette);
    setAutoFillBackground(true);
}

void DrawingView::setDrawing(Drawing drawing) {
    drawing_ = std::move(drawing);
    setFixedSize(sizeHint());
    update();
}

QSize DrawingView::sizeHint() const {
    return {pixelsOf(drawing_.width), pixelsOf(drawing_.height)};
}

void DrawingView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Drawing::Line& line : drawing_.lines) {
        painter.setPen(QPen(qtColourOf(line.colour), line.penPixels));
        painter.drawLine(pointOf(line.x1, line.y1), pointOf(line.x2, line.y2));
    }
    painter.setPen(Qt::NoPen);
    for (const Drawing::Dot& dot : drawing_.dots) {
        painter.setBrush(qtColourOf(dot.colour));
        const double radius = dot.radius / double{twipsPerPixel};
        painter.drawEllipse(pointOf(dot.x, dot.y), radius, radius);
    }
    const QFontMetricsF metrics(font());
    for (const Drawing::Text& text : drawing_.texts) {
        const QString shown = qtTextOf(text.text);
        const double width = metrics.horizontalAdvance(shown);
        const QPointF anchor = pointOf(text.x, text.y);
        // Left starts the text at x, Centre puts its middle there, and any other anchor ends it at
        // x.
        const double left = text.anchor == Drawing::Anchor::Left     ? anchor.x()
                            : text.anchor == Drawing::Anchor::Centre ? anchor.x() - width / 2
                                                                     : anchor.x() - width;
        painter.setPen(qtColourOf(text.colour));
        // Moving the baseline down by half of ascent minus descent centres the text on y.
        painter.drawText(QPointF(left, anchor.y() + (metrics.ascent() - metrics.descent()) / 2),
                         shown);
    }
}

}  // namespace steinfall

#include "ui/qt/BoardSurface.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>

#include "ui/Twips.h"

namespace steinfall {

namespace {
constexpr int penPixels = 10;
}  // namespace

// Tab reaches the board, so a screen reader reads the position; a click does not focus it, since
// dragging on it means nothing.
BoardSurface::BoardSurface(QWidget* parent)
    : QWidget(parent), dragOutline_(new QRubberBand(QRubberBand::Rectangle, parent)) {
    setFocusPolicy(Qt::TabFocus);
}

void BoardSurface::placeAt(const QRect& place, QSize drawingSize) {
    drawingSize_ = drawingSize;
    setGeometry(place);
    update();
}

void BoardSurface::clear() {
    fitDrawingToSize();
    drawing_.fill(palette().color(backgroundRole()));
    update();
}

void BoardSurface::drawFilledBox(int left, int top, int right, int bottom, const QColor& colour) {
    draw(colour, colour, [&](QPainter& painter) {
        painter.drawRect(QRectF(QPointF(left, top), QPointF(right, bottom)));
    });
}

void BoardSurface::drawCircle(int centreX, int centreY, int radius, const QColor& outline) {
    draw(outline, Qt::black, [&](QPainter& painter) {
        painter.drawEllipse(QPointF(centreX, centreY), radius, radius);
    });
}

void BoardSurface::draw(const QColor& outline, const QColor& fill,
                        const std::function<void(QPainter&)>& shape) {
    fitDrawingToSize();
    QPainter painter(&drawing_);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(1.0 / twipsPerPixel, 1.0 / twipsPerPixel);
    painter.setPen(
        QPen(outline, penPixels * twipsPerPixel, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(fill);
    shape(painter);
    update();
}

// The backing image follows the drawing's size and the screen's pixel ratio, keeping what is
// drawn. The game resizes the surface before the window is first shown, so this cannot wait for
// a resize event.
void BoardSurface::fitDrawingToSize() {
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = drawingSize_ * ratio;
    if (drawing_.size() == pixels && drawing_.devicePixelRatio() == ratio) return;
    QImage fitted(pixels, QImage::Format_RGB32);
    fitted.setDevicePixelRatio(ratio);
    fitted.fill(palette().color(backgroundRole()));
    QPainter(&fitted).drawImage(0, 0, drawing_);
    drawing_ = std::move(fitted);
}

// The focus shows as a dotted frame in the white margin around the board.
void BoardSurface::paintEvent(QPaintEvent*) {
    fitDrawingToSize();
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), drawing_);
    if (!hasFocus()) return;
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(4, 4, -5, -5));
}

// Pressing the mouse on the surface and moving it drags an outline of the surface. Nothing takes
// the drop, so nothing changes.
void BoardSurface::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) dragStart_ = event->position().toPoint();
}

void BoardSurface::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton)) return;
    const QPoint moved = event->position().toPoint() - dragStart_;
    if (dragOutline_->isHidden() && moved.manhattanLength() < QApplication::startDragDistance()) {
        return;
    }
    dragOutline_->setGeometry(geometry().translated(moved));
    dragOutline_->show();
    dragOutline_->raise();
}

void BoardSurface::mouseReleaseEvent(QMouseEvent*) {
    dragOutline_->hide();
}

}  // namespace steinfall

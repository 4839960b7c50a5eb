#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>
#include <functional>

class QColor;
class QMouseEvent;
class QPainter;
class QPaintEvent;
class QRubberBand;

namespace steinfall {

// The board's drawing surface. It keeps its drawing in a backing image at the screen's pixel
// ratio and repaints from it, so the game draws each piece once. Coordinates are twips from the
// top left corner; every line is 10 pixels wide. Where the window shows its layout scaled, the
// surface shows its drawing scaled with it.
class BoardSurface final : public QWidget {
    Q_OBJECT

public:
    explicit BoardSurface(QWidget* parent);

    // Puts the surface at this place on the window, showing its drawing, made at drawingSize,
    // scaled to fill it.
    void placeAt(const QRect& place, QSize drawingSize);

    // Back to the surface's background colour.
    void clear();
    void drawFilledBox(int left, int top, int right, int bottom, const QColor& colour);
    // The inside of every circle is black.
    void drawCircle(int centreX, int centreY, int radius, const QColor& outline);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void draw(const QColor& outline, const QColor& fill,
              const std::function<void(QPainter&)>& shape);
    void fitDrawingToSize();

    QImage drawing_;
    QSize drawingSize_;
    QPoint dragStart_;
    QRubberBand* dragOutline_;  // a sibling on the window, owned by it
};

}  // namespace steinfall

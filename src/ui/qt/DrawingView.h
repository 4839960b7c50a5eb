#pragma once

#include <QWidget>

#include "ui/Drawing.h"

namespace steinfall {

// Paints a drawing made in the toolkit-free part, at its size, on the window's background.
class DrawingView final : public QWidget {
    Q_OBJECT

public:
    explicit DrawingView(QWidget* parent);

    void setDrawing(Drawing drawing);
    const Drawing& drawing() const { return drawing_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Drawing drawing_;
};

}  // namespace steinfall

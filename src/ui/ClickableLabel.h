#pragma once

#include <QLabel>

class QMouseEvent;

namespace steinfall {

// A label that takes clicks, as the game's turn label and result buttons need. Its caption wraps
// at word boundaries, and a line feed or a carriage return starts a new line.
class ClickableLabel final : public QLabel {
    Q_OBJECT

public:
    explicit ClickableLabel(QWidget* parent);

    void setCaption(const QString& caption);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace steinfall

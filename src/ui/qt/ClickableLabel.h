#pragma once

#include <QLabel>

class QKeyEvent;
class QMouseEvent;
class QPaintEvent;

namespace steinfall {

// A label that takes clicks, as the game's turn label and result buttons need. Its caption wraps
// at word boundaries, and a line feed or a carriage return starts a new line. A label the game
// reacts to is pressable: Tab reaches it, Space or Enter presses it, it shows its focus, and a
// screen reader sees a button with a press action.
class ClickableLabel final : public QLabel {
    Q_OBJECT

public:
    // Pressable or not from the start: a screen reader's view of a widget is made once.
    ClickableLabel(QWidget* parent, bool pressable);

    void setCaption(const QString& caption);
    bool isPressable() const { return pressable_; }
    // A press by key or by a screen reader counts as a click while the label is shown and
    // enabled.
    void press();

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    const bool pressable_;
};

}  // namespace steinfall

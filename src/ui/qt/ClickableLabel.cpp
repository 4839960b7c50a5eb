#include "ui/qt/ClickableLabel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "ui/Captions.h"
#include "ui/qt/QtKeys.h"

namespace steinfall {

ClickableLabel::ClickableLabel(QWidget* parent, bool pressable)
    : QLabel(parent), pressable_(pressable) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    if (pressable) setFocusPolicy(Qt::StrongFocus);
}

void ClickableLabel::setCaption(const QString& caption) {
    setText(QString::fromStdString(withLineFeeds(caption.toStdString())));
}

void ClickableLabel::press() {
    if (pressable_ && isVisible() && isEnabled()) emit clicked();
}

// A disabled or hidden label gets no mouse events at all, so it takes no clicks.
void ClickableLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) event->accept();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

// Held keys do not repeat the press: a result is declared once.
void ClickableLabel::keyPressEvent(QKeyEvent* event) {
    const KeyPress key = keyPressOf(*event);
    if (pressable_ && key.plain && (key.character == ' ' || key.character == '\r')) {
        if (pressesFocusedControl(key)) press();
        return;
    }
    QLabel::keyPressEvent(event);
}

// The focus shows as a dotted frame in the caption's colour, which stands out on every
// background the labels take.
void ClickableLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus()) return;
    QPainter painter(this);
    painter.setPen(QPen(palette().color(foregroundRole()), 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(2, 2, -3, -3));
}

}  // namespace steinfall

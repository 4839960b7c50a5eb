#include "ui/qt/ClickableLabel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>

namespace steinfall {

namespace {
// A carriage return and a line feed side by side, in either order, make one line break, so the
// result buttons' "Computer\n\rgewinnt" stands on two lines without an empty one between.
QString withLineFeeds(QString caption) {
    static const QRegularExpression lineBreak("\r\n|\n\r|\r");
    return caption.replace(lineBreak, "\n");
}

bool isPressKey(const QKeyEvent& event) {
    const int key = event.key();
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter ||
           key == Qt::Key_Select;
}
}  // namespace

ClickableLabel::ClickableLabel(QWidget* parent, bool pressable)
    : QLabel(parent), pressable_(pressable) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    if (pressable) setFocusPolicy(Qt::StrongFocus);
}

void ClickableLabel::setCaption(const QString& caption) {
    setText(withLineFeeds(caption));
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
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (pressable_ && plain && isPressKey(*event)) {
        if (!event->isAutoRepeat()) press();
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

#include "ui/ClickableLabel.h"

#include <QMouseEvent>
#include <QRegularExpression>

namespace steinfall {

namespace {
// A carriage return and a line feed side by side, in either order, make one line break, so the
// result buttons' "Computer\n\rgewinnt" stands on two lines without an empty one between.
QString withLineFeeds(QString caption) {
    static const QRegularExpression lineBreak("\r\n|\n\r|\r");
    return caption.replace(lineBreak, "\n");
}
}  // namespace

ClickableLabel::ClickableLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

void ClickableLabel::setCaption(const QString& caption) {
    setText(withLineFeeds(caption));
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

}  // namespace steinfall

#include "ui/qt/FormWidget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QWindow>

#include "ui/qt/QtKeys.h"
#include "ui/qt/WindowSystem.h"

namespace steinfall {

namespace {
constexpr Qt::WindowStates enlargedStates = Qt::WindowMaximized | Qt::WindowFullScreen;
constexpr Qt::WindowFlags titledWindow = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

// The title bar Qt draws on Wayland always offers to maximise and to minimise, so there the
// window draws its own, with the icon and the title only.
int ownTitleBarHeight() {
    return onWayland() ? QFontMetrics(QApplication::font()).height() + 12 : 0;
}
}  // namespace

// A Wayland compositor may maximise even a window of fixed size, and then ends the connection of
// a program that keeps its size, as Qt 6.4 does with a fixed window. There the window takes any
// size it is given and returns to its own at once.
FormWidget::FormWidget(QSize inner)
    : QWidget(nullptr, onWayland() ? titledWindow | Qt::FramelessWindowHint : titledWindow),
      titleBarHeight_(ownTitleBarHeight()),
      size_(inner + QSize(0, titleBarHeight_)) {
    if (onWayland()) {
        setMinimumSize(size_);
        resize(size_);
    } else {
        setFixedSize(size_);
    }
    setAutoFillBackground(true);
    // The layout was measured for a small font of 8 points at 96 dots per inch. The system's
    // family at 10 pixels keeps every caption within its control as laid out.
    QFont captions = font();
    captions.setPixelSize(10);
    setFont(captions);
}

void FormWidget::closeForGood() {
    mayClose_ = true;
    close();
}

void FormWidget::closeEvent(QCloseEvent* event) {
    if (mayClose_) {
        event->accept();
    } else {
        event->ignore();
        emit closeRefused();
    }
}

void FormWidget::keyPressEvent(QKeyEvent* event) {
    const KeyPress key = keyPressOf(*event);
    if (const std::optional<Control> control = controlOfKey(key)) {
        emit controlKeyPressed(*control);
        return;
    }
    // Buttons and check boxes take Space themselves; Enter, which they pass on, presses them too.
    auto* button = qobject_cast<QAbstractButton*>(focusWidget());
    if (key.character == '\r' && button != nullptr) {
        if (pressesFocusedControl(key)) button->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The window system puts its frame around the window after showing it; the window moves then.
void FormWidget::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    const QMargins frame = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
    if (frame == frame_) return;
    frame_ = frame;
    emit frameChanged();
}

void FormWidget::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) emit activated();
    if (event->type() == QEvent::WindowTitleChange) update(titleBar());
    if (event->type() != QEvent::WindowStateChange || !(windowState() & enlargedStates)) return;
    QMetaObject::invokeMethod(
        this, [this] { setWindowState(windowState() & ~enlargedStates); }, Qt::QueuedConnection);
}

void FormWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (!(windowState() & enlargedStates) && size() != size_) resize(size_);
}

QRect FormWidget::titleBar() const {
    return {0, 0, width(), titleBarHeight_};
}

void FormWidget::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (titleBarHeight_ == 0) return;
    QPainter painter(this);
    const QRect bar = titleBar();
    painter.fillRect(bar, palette().color(QPalette::Window).darker(115));
    const int iconSize = QFontMetrics(QApplication::font()).height();
    const int margin = (titleBarHeight_ - iconSize) / 2;
    painter.drawPixmap(margin, margin, windowIcon().pixmap(iconSize));
    QFont title = QApplication::font();
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(palette().color(QPalette::WindowText));
    const QRect text = bar.adjusted(2 * margin + iconSize, 0, -(2 * margin + iconSize), 0);
    painter.drawText(text, Qt::AlignCenter,
                     painter.fontMetrics().elidedText(windowTitle(), Qt::ElideRight, text.width()));
}

// The window system moves the window while the title bar is held.
void FormWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && titleBar().contains(event->position().toPoint()) &&
        windowHandle() != nullptr) {
        windowHandle()->startSystemMove();
        return;
    }
    QWidget::mousePressEvent(event);
}

}  // namespace steinfall

#include "ui/qt/FormWidget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "ui/qt/QtKeys.h"
#include "ui/qt/WindowSystem.h"

namespace steinfall {

namespace {
constexpr Qt::WindowStates enlargedStates = Qt::WindowMaximized | Qt::WindowFullScreen;
constexpr Qt::WindowFlags titledWindow = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
// The layout was measured for a small font of 8 points at 96 dots per inch. The system's family
// at 10 pixels keeps every caption within its control as laid out.
constexpr int captionPixels = 10;

// The title bar Qt draws on Wayland always offers to maximise and to minimise, so there the
// window draws its own, with the icon and the title only.
int ownTitleBarHeight() {
    return onWayland() ? QFontMetrics(QApplication::font()).height() + 12 : 0;
}
}  // namespace

// A window of fixed size tells the window system so, and a tiling desktop such as sway floats it
// at that size instead of giving it a tile. On Wayland a compositor may still maximise it, and
// ends the connection of a program that keeps its size then, as Qt 6.4 does with a fixed window;
// so there the window takes any size once the compositor has seen its first frame.
FormWidget::FormWidget(QSize inner)
    : QWidget(nullptr, onWayland() ? titledWindow | Qt::FramelessWindowHint : titledWindow),
      titleBarHeight_(ownTitleBarHeight()),
      inner_(inner) {
    setFixedSize(inner_ + QSize(0, titleBarHeight_));
    setAutoFillBackground(true);
    QFont captions = font();
    captions.setPixelSize(captionPixels);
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
    emit layoutFitChanged();
}

LayoutFit FormWidget::layoutFit() const {
    LayoutFit fit = fitLayout(width(), height() - titleBarHeight_, inner_.width(), inner_.height());
    fit.top += titleBarHeight_;
    return fit;
}

QFont FormWidget::captionFont() const {
    QFont captions = font();
    captions.setPixelSize(
        std::max(1, static_cast<int>(std::lround(captionPixels * layoutFit().scale))));
    return captions;
}

// The first frame is on its way to the compositor when this runs, with the fixed size its
// hints have told.
void FormWidget::freeSizeOnceShown() {
    if (sizeFreed_ || !onWayland()) return;
    sizeFreed_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            setMinimumSize(0, 0);
            setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        },
        Qt::QueuedConnection);
}

QRect FormWidget::titleBar() const {
    return {0, 0, width(), titleBarHeight_};
}

void FormWidget::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    freeSizeOnceShown();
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

#include "ui/qt/FormWidget.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QWindow>

#include "ui/qt/WindowSystem.h"

namespace steinfall {

namespace {
constexpr Qt::WindowStates enlargedStates = Qt::WindowMaximized | Qt::WindowFullScreen;
}  // namespace

// A Wayland compositor may maximise even a window of fixed size, and then ends the connection of
// a program that keeps its size, as Qt 6.4 does with a fixed window. There the window takes any
// size it is given and returns to its own at once.
FormWidget::FormWidget(QSize size)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), size_(size) {
    if (onWayland()) {
        setMinimumSize(size);
        resize(size);
    } else {
        setFixedSize(size);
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
    const int key = event->key();
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (key >= Qt::Key_0 && key <= Qt::Key_6 && plain && !event->isAutoRepeat()) {
        emit digitPressed(key - Qt::Key_0);
        return;
    }
    // Buttons and check boxes take Space themselves; Enter, which they pass on, presses them too.
    auto* button = qobject_cast<QAbstractButton*>(focusWidget());
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && plain && button != nullptr) {
        if (!event->isAutoRepeat()) button->click();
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
    if (event->type() != QEvent::WindowStateChange || !(windowState() & enlargedStates)) return;
    QMetaObject::invokeMethod(
        this, [this] { setWindowState(windowState() & ~enlargedStates); }, Qt::QueuedConnection);
}

void FormWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (!(windowState() & enlargedStates) && size() != size_) resize(size_);
}

}  // namespace steinfall

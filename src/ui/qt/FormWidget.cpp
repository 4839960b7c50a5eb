#include "ui/qt/FormWidget.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QWindow>

#include "ui/Keys.h"

namespace steinfall {

FormWidget::FormWidget(QSize size)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setFixedSize(size);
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

void FormWidget::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) emit activated();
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
    // Qt's codes for digits and letters are their ASCII codes.
    const auto control = key < 0x80 ? controlOfKey(static_cast<char>(key)) : std::nullopt;
    if (control && plain && !event->isAutoRepeat()) {
        emit controlKeyPressed(*control);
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

}  // namespace steinfall

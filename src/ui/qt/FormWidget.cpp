#include "ui/qt/FormWidget.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QWindow>

#include "ui/qt/QtKeys.h"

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
    if (const std::optional<Control> button = columnButtonOfKey(key)) {
        emit digitPressed(*button);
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

}  // namespace steinfall

#include "ui/FormWidget.h"

#include <QCloseEvent>
#include <QKeyEvent>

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
    }
}

void FormWidget::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (key >= Qt::Key_0 && key <= Qt::Key_6 && plain && !event->isAutoRepeat()) {
        emit digitPressed(key - Qt::Key_0);
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace steinfall

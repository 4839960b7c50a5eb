#pragma once

#include <QMargins>
#include <QWidget>

#include "ui/Control.h"

class QCloseEvent;
class QKeyEvent;
class QMoveEvent;

namespace steinfall {

// The game's window frame: fixed size, a title bar without buttons or window menu, and no way to
// close it from the window system. The exit button is the only way out; it ends the program
// through closeForGood().
class FormWidget final : public QWidget {
    Q_OBJECT

public:
    explicit FormWidget(QSize size);

    void closeForGood();

signals:
    // The keys 0 to 6, once per press: holding a key down does not repeat it.
    void digitPressed(Control columnButton);
    // The window system asked to close the window, and the window stayed.
    void closeRefused();
    // The window system has told the size of the frame it put around the window, or a new one.
    void frameChanged();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    bool mayClose_ = false;
    QMargins frame_;
};

}  // namespace steinfall

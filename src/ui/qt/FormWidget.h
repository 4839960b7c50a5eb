#pragma once

#include <QMargins>
#include <QWidget>

#include "ui/Control.h"
#include "ui/LayoutFit.h"

class QCloseEvent;
class QEvent;
class QKeyEvent;
class QMouseEvent;
class QMoveEvent;
class QPaintEvent;
class QResizeEvent;

namespace steinfall {

// The game's window frame: fixed size, a title bar without buttons or window menu, and no way to
// close it from the window system. The exit button is the only way out; it ends the program
// through closeForGood(). Maximised all the same, it returns to its size; given another size by a
// tiling desktop, it shows its whole layout in it, scaled down where the size is smaller.
class FormWidget final : public QWidget {
    Q_OBJECT

public:
    // The size of the area the controls are laid out in, below the window's own title bar
    // where it draws one.
    explicit FormWidget(QSize inner);

    void closeForGood();
    // Where the layout shows in the window at its present size, below the title bar.
    LayoutFit layoutFit() const;
    // The controls' font, scaled with the layout. The window's own font, which the windows it
    // opens take, stays as it is.
    QFont captionFont() const;

signals:
    // A key that presses a control wherever the focus is, once per press: holding a key down
    // does not repeat it.
    void controlKeyPressed(Control control);
    // The window has become the active one.
    void activated();
    // The window system asked to close the window, and the window stayed.
    void closeRefused();
    // The window system has told the size of the frame it put around the window, or a new one.
    void frameChanged();
    // The layout shows at another place or scale: every control is to be placed anew.
    void layoutFitChanged();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QRect titleBar() const;
    void freeSizeOnceShown();

    const int titleBarHeight_;
    const QSize inner_;
    bool mayClose_ = false;
    bool sizeFreed_ = false;
    QMargins frame_;
};

}  // namespace steinfall

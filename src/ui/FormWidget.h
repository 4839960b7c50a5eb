#pragma once

#include <QWidget>

class QCloseEvent;
class QKeyEvent;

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
    void digitPressed(int digit);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool mayClose_ = false;
};

}  // namespace steinfall

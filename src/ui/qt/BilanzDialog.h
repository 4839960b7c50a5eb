#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <memory>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QTimer;

namespace steinfall {

class BilanzReading;
class DrawingView;

// The view F2 opens: the player's record in figures, the computer's learning curve and the
// sentence that says it in words. It reads the game's files slice by slice between the window's
// other events, with a progress bar once that takes a while, and changes nothing. It does not
// block the game's window; Escape or "Schließen" closes it, and closing it ends the reading.
class BilanzDialog final : public QDialog {
    Q_OBJECT

public:
    BilanzDialog(std::unique_ptr<BilanzReading> reading, QWidget* parent);
    ~BilanzDialog() override;

    bool reading() const { return reading_ != nullptr; }
    const QPlainTextEdit& figuresView() const { return *figures_; }
    const DrawingView& curveView() const { return *curve_; }
    const QLabel& sentenceView() const { return *sentence_; }
    const QProgressBar& progressBar() const { return *progress_; }

private:
    void readOn();
    void showBilanz();

    std::unique_ptr<BilanzReading> reading_;
    QElapsedTimer opened_;
    QTimer* turns_;
    QPlainTextEdit* figures_;
    DrawingView* curve_;
    QLabel* sentence_;
    QProgressBar* progress_;
};

}  // namespace steinfall

#pragma once

#include <QDialog>

class QPlainTextEdit;

namespace steinfall {

// The help the F1 key shows: the instructions and the read-me in a modal, read-only, scrollable
// text. It changes nothing; Escape or "Schließen" closes it.
class HelpDialog final : public QDialog {
    Q_OBJECT

public:
    HelpDialog(const QString& text, QWidget* parent);

    const QPlainTextEdit& textView() const { return *text_; }

private:
    QPlainTextEdit* text_;
};

}  // namespace steinfall

#include "ui/qt/HelpDialog.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace steinfall {

HelpDialog::HelpDialog(const QString& text, QWidget* parent)
    : QDialog(parent), text_(new QPlainTextEdit(text, this)) {
    setWindowTitle("STEINFALL - Hilfe");
    setModal(true);
    resize(640, 520);

    // Read-only, yet the keyboard moves a cursor through the text, so a screen reader can read it
    // line by line.
    text_->setReadOnly(true);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text_->setAccessibleName("Anleitung und Liesmich");

    auto* close = new QPushButton("Schließen", this);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addLayout(buttons);
    text_->setFocus();
}

}  // namespace steinfall

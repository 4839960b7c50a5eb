/*
 * Shows the player's record in a non-modal dialog while a BilanzReading runs in small slices
 * driven by a zero-interval timer. Each timeout calls readOn, which calls step() until the turn's
 * time is used up or step() returns false, then moves the progress bar. Once the reading is done,
 * showBilanz fills the figures, the curve and the sentence from bilanzTexts and drops the reading,
 * so reading() turns false. Closing deletes the dialog, and the reading with it.
 */
#include "ui/qt/BilanzDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <string>

#include "ui/Bilanz.h"
#include "ui/BilanzTexts.h"
#include "ui/LearningCurve.h"
#include "ui/WindowTexts.h"
#include "ui/qt/DrawingView.h"
#include "ui/qt/QtText.h"

namespace steinfall {

namespace {
// The reading's progress fraction is scaled to these steps; 0.4273, for example, becomes 427.
constexpr int progressSteps = 1000;
}

BilanzDialog::BilanzDialog(std::unique_ptr<BilanzReading> reading, QWidget* parent)
    : QDialog(parent),
      reading_(std::move(reading)),
      turns_(new QTimer(this)),
      figures_(new QPlainTextEdit(qtTextOf(bilanzReadingText), this)),
      curve_(new DrawingView(this)),
      sentence_(new QLabel(this)),
      progress_(new QProgressBar(this)) {
    setWindowTitle(bilanzTitle);
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose);

    // Read-only, yet the keyboard moves a cursor through the figures, so that a screen reader
    // reads them line by line; the drawing and the sentence take the focus for the same reason.
    figures_->setReadOnly(true);
    figures_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    figures_->setAccessibleName(bilanzFiguresName);
    figures_->setMinimumHeight(figures_->fontMetrics().lineSpacing() * 16);
    curve_->setAccessibleName(learningCurveName);
    curve_->setFocusPolicy(Qt::StrongFocus);
    sentence_->setWordWrap(true);
    sentence_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    sentence_->setFocusPolicy(Qt::StrongFocus);
    progress_->setRange(0, progressSteps);
    progress_->hide();

    auto* close = new QPushButton(helpCloseCaption, this);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(progress_, 1);
    bottom->addStretch();
    bottom->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(figures_, 1);
    layout->addWidget(curve_, 0, Qt::AlignHCenter);
    layout->addWidget(sentence_);
    layout->addLayout(bottom);
    // An empty curve fixes the view's size from the start, before any figures arrive.
    curve_->setDrawing(learningCurveDrawing({}));
    figures_->setFocus();

    connect(turns_, &QTimer::timeout, this, [this] { readOn(); });
    opened_.start();
    // With a zero interval, readOn runs again as soon as the window's pending events are handled.
    turns_->start(0);
}

BilanzDialog::~BilanzDialog() = default;

// One turn: slices until the turn's time is up, so that the game's window answers between them.
void BilanzDialog::readOn() {
    QElapsedTimer turn;
    turn.start();
    bool more = true;
    while (more && turn.elapsed() < bilanzReadingTurn.count()) more = reading_->step();
    if (!more) {
        // The timer stops before the reading is dropped, so readOn never reaches a null reading.
        turns_->stop();
        showBilanz();
        return;
    }
    progress_->setValue(static_cast<int>(reading_->progress() * progressSteps));
    // The bar appears only once the dialog has been open longer than bilanzProgressAfter, so short
    // readings never show it.
    if (opened_.elapsed() > bilanzProgressAfter.count()) progress_->show();
}

void BilanzDialog::showBilanz() {
    const BilanzTexts texts = bilanzTexts(reading_->bilanz());
    std::string figures;
    // Each figure line ends with a line feed, and the curve's text follows the last one.
    for (const std::string& line : texts.figures) figures += line + '\n';
    figures_->setPlainText(qtTextOf(figures + texts.curve));
    curve_->setDrawing(learningCurveDrawing(reading_->bilanz().games));
    curve_->setAccessibleDescription(qtTextOf(texts.curve));
    sentence_->setText(qtTextOf(texts.sentence));
    progress_->hide();
    reading_.reset();
}

}  // namespace steinfall

#include "ui/qt/QtWindow.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <algorithm>
#include <cassert>
#include <utility>

#include "platform/SessionEnd.h"
#include "ui/AccessibleNames.h"
#include "ui/Bilanz.h"
#include "ui/Keys.h"
#include "ui/Layout.h"
#include "ui/ScreenFit.h"
#include "ui/Twips.h"
#include "ui/WindowTexts.h"
#include "ui/qt/Accessibility.h"
#include "ui/qt/Announcer.h"
#include "ui/qt/BilanzDialog.h"
#include "ui/qt/BoardSurface.h"
#include "ui/qt/ClickableLabel.h"
#include "ui/qt/FormWidget.h"
#include "ui/qt/GameIcon.h"
#include "ui/qt/HelpDialog.h"
#include "ui/qt/QtColour.h"
#include "ui/qt/QtText.h"
#include "ui/qt/ThreeStateCheckBox.h"
#include "ui/qt/WindowSystem.h"

namespace steinfall {

namespace {
constexpr std::size_t indexOf(Control control) {
    return static_cast<std::size_t>(control);
}

// The game's check-box states 0, 1 and 2 in Qt's terms.
constexpr std::array<Qt::CheckState, 3> qtCheckStates = {Qt::Unchecked, Qt::Checked,
                                                         Qt::PartiallyChecked};

// Every size drawn in whole pixels, so a large title bar or task bar shows no blurred icon.
QIcon windowIcon() {
    QIcon icon;
    for (const int size : gameIconSizes) icon.addPixmap(QPixmap::fromImage(gameIcon(size)));
    return icon;
}

QString qtNameOf(Control control) {
    return QString::fromLatin1(nameOf(control));
}

ScreenRect screenRectOf(const QRect& rect) {
    return {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

// The available areas of every screen.
std::vector<ScreenRect> availableAreas() {
    std::vector<ScreenRect> areas;
    for (const QScreen* screen : QGuiApplication::screens()) {
        areas.push_back(screenRectOf(screen->availableGeometry()));
    }
    return areas;
}

// The place on one screen for the window at this place, its frame included.
QPoint fittedOnScreen(QPoint wanted, QSize frame) {
    const ScreenPoint fitted =
        fittedPosition({wanted.x(), wanted.y()}, frame.width(), frame.height(), availableAreas());
    return {fitted.x, fitted.y};
}

// The socket a game listens on for later starts in its folder: in the user's runtime folder,
// which no other user reaches.
QString laterStartsSocket(const std::string& folderIdentity) {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation))
        .filePath("steinfall-" + QString::fromStdString(folderIdentity));
}

// The token a desktop gives a program it starts, which lets a Wayland compositor bring a window
// to the front on its behalf.
constexpr const char* activationTokenVariable = "XDG_ACTIVATION_TOKEN";

Qt::Alignment qtAlignmentOf(Alignment alignment) {
    return (alignment == Alignment::Left ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignTop;
}

// A disabled control keeps its background but shows its text greyed, so text colours apply only
// to the enabled groups.
constexpr std::initializer_list<QPalette::ColorGroup> enabledGroups = {QPalette::Active,
                                                                       QPalette::Inactive};
constexpr std::initializer_list<QPalette::ColorGroup> allGroups = {
    QPalette::Active, QPalette::Inactive, QPalette::Disabled};

void setPaletteColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour,
                      std::initializer_list<QPalette::ColorGroup> groups) {
    QPalette palette = widget.palette();
    for (const QPalette::ColorGroup group : groups) palette.setColor(group, role, colour);
    widget.setPalette(palette);
}
}  // namespace

QtWindow::QtWindow()
    : form_(std::make_unique<FormWidget>(
          QSize(pixelsOf(innerWidthTwips), pixelsOf(innerHeightTwips)))) {
    installAccessibility();
    widgets_[indexOf(Control::Form1)] = form_.get();
    form_->setObjectName(qtNameOf(Control::Form1));
    form_->setWindowIcon(windowIcon());
    setCaption(Control::Form1, std::string(initialTitle));
    setBackColour(Control::Form1, Colour::WindowBackground);
    setTextColour(Control::Form1, Colour::WindowText);
    // Greyed captions in the palette's grey stay readable on every colour the labels take. A label
    // that takes the focus draws its caption in the text role.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text}) {
        setPaletteColour(*form_, role, qtColourOf(Colour::Grey), {QPalette::Disabled});
    }
    createControls();
    setTabOrder();
    announcer_ = new Announcer(form_.get());
    QObject::connect(form_.get(), &FormWidget::controlKeyPressed,
                     [this](Control control) { controlKeyPressed(control); });
    // Queued: the news of the start follows what a screen reader says of the window and of
    // the control that takes the focus on activation.
    QObject::connect(
        form_.get(), &FormWidget::activated, form_.get(), [this] { tellNews(); },
        Qt::QueuedConnection);
    QObject::connect(form_.get(), &FormWidget::closeRefused, [this] { explainClosing(); });
    QObject::connect(form_.get(), &FormWidget::frameChanged,
                     [this] { keepRestoredPlaceOnScreen(); });
    QObject::connect(form_.get(), &FormWidget::layoutFitChanged, [this] { placeAll(); });
    if (const int requests = SessionEnd::descriptor(); requests >= 0) {
        auto* sessionEnd = new QSocketNotifier(requests, QSocketNotifier::Read, form_.get());
        QObject::connect(sessionEnd, &QSocketNotifier::activated, [this] { endWithSession(); });
    }
    auto* help = new QShortcut(QKeySequence::HelpContents, form_.get());
    QObject::connect(help, &QShortcut::activated, [this] { showHelp(); });
    auto* bilanz = new QShortcut(Qt::Key_F2, form_.get());
    QObject::connect(bilanz, &QShortcut::activated, [this] { showBilanz(); });
}

QtWindow::~QtWindow() = default;

void QtWindow::createControls() {
    for (const ControlLayout& layout : initialLayout) {
        QWidget* widget = createControl(layout.control);
        widget->setObjectName(qtNameOf(layout.control));
        widgets_[indexOf(layout.control)] = widget;
        place(layout.control);
        widget->setAccessibleName(qtTextOf(accessibleNameOf(layout.control)));
        setCaption(layout.control, std::string(layout.caption));
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            label->setAlignment(qtAlignmentOf(layout.alignment));
        }
        widget->setVisible(layout.shown);
    }
    // Labels lie beneath everything else: the exit button covers "Guter Zug" where both are shown.
    for (QWidget* widget : widgets_) {
        if (widget != form_.get() && !qobject_cast<QLabel*>(widget)) widget->raise();
    }
}

void QtWindow::setTabOrder() {
    for (std::size_t i = 1; i < tabOrder.size(); ++i) {
        QWidget::setTabOrder(&widget(tabOrder[i - 1]), &widget(tabOrder[i]));
    }
}

QWidget* QtWindow::createControl(Control control) {
    QWidget* parent = form_.get();
    switch (kindOf(control)) {
        case ControlKind::Surface:
            return new BoardSurface(parent);
        case ControlKind::PushButton: {
            auto* button = new QPushButton(parent);
            QObject::connect(button, &QPushButton::clicked, [this, control] { clicked(control); });
            return button;
        }
        case ControlKind::Label: {
            auto* label = new ClickableLabel(parent, isPressableLabel(control));
            QObject::connect(label, &ClickableLabel::clicked,
                             [this, control] { clicked(control); });
            return label;
        }
        case ControlKind::CheckBox: {
            auto* checkBox = new ThreeStateCheckBox(parent);
            QObject::connect(checkBox, &QCheckBox::stateChanged,
                             [this, control] { checkChanged(control); });
            return checkBox;
        }
        case ControlKind::Window:
            break;
    }
    assert(false && "the window itself is no control of its own");
    return nullptr;
}

void QtWindow::show() {
    describeBoard();
    form_->show();
}

QWidget& QtWindow::widget(Control control) const {
    return *widgets_[indexOf(control)];
}

BoardSurface& QtWindow::surface() const {
    return static_cast<BoardSurface&>(widget(Control::Bild1));
}

// A control that a press hides or disables hands the focus to the board. The news of the
// press comes after that move, since a screen reader speaks the latest it hears: the board's
// description, read as the board takes the focus, gives way to the short news.
void QtWindow::clicked(Control control) {
    if (events_ == nullptr || ended_) return;
    QWidget* focused = QApplication::focusWidget();
    events_->clicked(control);
    if (ended_) return;
    describeBoard();
    if (focused != nullptr && !(focused->isVisible() && focused->isEnabled())) {
        surface().setFocus(Qt::OtherFocusReason);
    }
    tellNews();
}

void QtWindow::checkChanged(Control checkBox) {
    if (events_ == nullptr || ended_) return;
    events_->checkChanged(checkBox);
    tellNews();
}

// A key presses its control only while the control takes clicks.
void QtWindow::controlKeyPressed(Control control) {
    if (!isShown(control)) return;
    QWidget& target = widget(control);
    if (auto* button = qobject_cast<QAbstractButton*>(&target)) {
        button->click();
    } else if (auto* label = qobject_cast<ClickableLabel*>(&target)) {
        label->press();
    }
}

// Held until the event that brought it is handled, any move of the focus included, and until the
// window is active: a screen reader hears nothing of a window before that.
void QtWindow::announce(const std::string& text) {
    news_ = qtTextOf(text);
}

void QtWindow::tellNews() {
    if (news_.isEmpty() || !form_->isActiveWindow()) return;
    announcer_->say(std::exchange(news_, {}));
}

void QtWindow::describeBoard() {
    if (events_ == nullptr) return;
    surface().setAccessibleDescription(qtTextOf(events_->boardDescription()));
}

void QtWindow::showHelp() {
    if (events_ == nullptr) return;
    const QString text =
        qtTextOf(keysHelp()) + '\n' + qtTextOf(events_->helpText()).replace("\r\n", "\n");
    HelpDialog help(text, form_.get());
    help.exec();
}

// One view at a time, beside the game's window: F2 while it is open brings it to the front.
void QtWindow::showBilanz() {
    if (events_ == nullptr) return;
    if (bilanz_ == nullptr) {
        bilanz_ = new BilanzDialog(events_->readBilanz(), form_.get());
        const QSize size = bilanz_->sizeHint();
        const ScreenPoint place =
            besidePosition(screenRectOf(form_->frameGeometry()), size.width(), size.height(),
                           pixelsOf(besideGapTwips), availableAreas());
        bilanz_->move(place.x, place.y);
    }
    bilanz_->show();
    bilanz_->raise();
    bilanz_->activateWindow();
}

// One box at a time: a further request while it is open only brings it to the front.
void QtWindow::explainClosing() {
    if (closingHint_ == nullptr) {
        closingHint_ = new QMessageBox(QMessageBox::Information, messageTitle, closingHint,
                                       QMessageBox::Ok, form_.get());
    }
    if (closingHint_->isVisible()) {
        closingHint_->raise();
        closingHint_->activateWindow();
    } else {
        closingHint_->open();
    }
}

void QtWindow::endWithSession() {
    SessionEnd::takeRequests();
    if (events_ != nullptr && !ended_) events_->sessionEnding();
}

// A socket left by a game that was killed goes first: the folder's lock proves no game listens.
void QtWindow::answerLaterStartsIn(const std::string& folderIdentity) {
    const QString socket = laterStartsSocket(folderIdentity);
    QLocalServer::removeServer(socket);
    laterStarts_ = new QLocalServer(form_.get());
    laterStarts_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!laterStarts_->listen(socket)) return;
    QObject::connect(laterStarts_, &QLocalServer::newConnection, [this] {
        while (QLocalSocket* start = laterStarts_->nextPendingConnection()) {
            QObject::connect(start, &QLocalSocket::disconnected, [this, start] {
                comeToFront(start->readAll());
                start->deleteLater();
            });
        }
    });
}

// The later start hands over its activation token and goes; this game comes to the front.
bool QtWindow::bringToFrontGameIn(const std::string& folderIdentity) {
    QLocalSocket game;
    game.connectToServer(laterStartsSocket(folderIdentity));
    if (!game.waitForConnected(1000)) return false;
    game.write(qgetenv(activationTokenVariable));
    game.disconnectFromServer();
    if (game.state() != QLocalSocket::UnconnectedState) game.waitForDisconnected(1000);
    return true;
}

void QtWindow::comeToFront(const QByteArray& activationToken) {
    if (ended_) return;
    if (!activationToken.isEmpty()) qputenv(activationTokenVariable, activationToken);
    form_->setWindowState(form_->windowState() & ~Qt::WindowMinimized);
    form_->show();
    form_->raise();
    form_->activateWindow();
}

void QtWindow::setShown(Control control, bool shown) {
    widget(control).setVisible(shown);
}

bool QtWindow::isShown(Control control) const {
    return !widget(control).isHidden();
}

void QtWindow::setEnabled(Control control, bool enabled) {
    widget(control).setEnabled(enabled);
}

void QtWindow::setCaption(Control control, const std::string& caption) {
    QWidget& target = widget(control);
    const QString text = qtTextOf(caption);
    target.setAccessibleDescription(qtTextOf(accessibleDescriptionOf(control, caption)));
    if (control == Control::Form1) {
        target.setWindowTitle(text);
    } else if (auto* label = qobject_cast<ClickableLabel*>(&target)) {
        label->setCaption(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(&target)) {
        button->setText(text);
    }
}

void QtWindow::setBackColour(Control control, Colour colour) {
    QWidget& target = widget(control);
    setPaletteColour(target, target.backgroundRole(), qtColourOf(colour), allGroups);
    target.setAutoFillBackground(true);
}

void QtWindow::setTextColour(Control control, Colour colour) {
    QWidget& target = widget(control);
    setPaletteColour(target, target.foregroundRole(), qtColourOf(colour), enabledGroups);
}

// The window's own size is fixed; its place on the screen is set through setPosition. The
// controls lie where the layout shows in the window, below its own title bar where it draws one.
void QtWindow::place(Control control) {
    if (control == Control::Form1) return;
    const LayoutFit fit = form_->layoutFit();
    const PixelBox box = placements().pixelsAt(control, logicalDotsPerInch * fit.scale);
    const QRect place(fit.left + box.left, fit.top + box.top, box.width, box.height);
    widget(control).setFont(form_->captionFont());
    if (control != Control::Bild1) {
        widget(control).setGeometry(place);
        return;
    }
    const PixelBox drawing = placements().pixelsAt(control, logicalDotsPerInch);
    surface().placeAt(place, {drawing.width, drawing.height});
}

void QtWindow::placeAll() {
    for (const ControlLayout& layout : initialLayout) place(layout.control);
}

std::optional<ScreenPosition> QtWindow::position() const {
    if (onWayland()) return std::nullopt;
    const QPoint topLeft = form_->pos();
    return ScreenPosition{twipsOf(topLeft.x()), twipsOf(topLeft.y())};
}

// A stored place where the window, frame included, would not lie wholly on one screen, say from
// a screen since removed or one now scaled up, moves onto the nearest screen. The frame is known
// only once the window system has framed the shown window, so the place is checked again then.
// Wayland places the window itself.
void QtWindow::setPosition(ScreenPosition position) {
    if (onWayland()) return;
    placeRestored_ = true;
    const QPoint wanted(pixelsOf(position.left), pixelsOf(position.top));
    form_->move(fittedOnScreen(wanted, form_->frameGeometry().size()));
}

void QtWindow::keepRestoredPlaceOnScreen() {
    if (!placeRestored_) return;
    form_->move(fittedOnScreen(form_->pos(), form_->frameGeometry().size()));
}

int QtWindow::checkState(Control checkBox) const {
    const Qt::CheckState state = static_cast<QCheckBox&>(widget(checkBox)).checkState();
    return static_cast<int>(std::find(qtCheckStates.begin(), qtCheckStates.end(), state) -
                            qtCheckStates.begin());
}

// QCheckBox reports a change of state, and only a change, at once: the game's change handler
// runs before this returns, as after a click.
void QtWindow::setCheckState(Control checkBox, int state) {
    assert(state >= 0 && state < static_cast<int>(qtCheckStates.size()));
    static_cast<QCheckBox&>(widget(checkBox))
        .setCheckState(qtCheckStates[static_cast<std::size_t>(state)]);
}

void QtWindow::clearSurface() {
    surface().clear();
}

void QtWindow::drawFilledBox(int left, int top, int right, int bottom, Colour colour) {
    surface().drawFilledBox(left, top, right, bottom, qtColourOf(colour));
}

void QtWindow::drawCircle(int centreX, int centreY, int radius, Colour outline) {
    surface().drawCircle(centreX, centreY, radius, qtColourOf(outline));
}

void QtWindow::showError(const std::string& message) {
    QWidget* parent = form_->isVisible() ? form_.get() : nullptr;
    QMessageBox box(QMessageBox::Warning, messageTitle, qtTextOf(message), QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);  // folder names may hold anything
    box.exec();
}

// Closing the only window ends Qt's event loop. During start-up the loop has not begun, and
// main asks ended() before starting it.
void QtWindow::endProgram() {
    ended_ = true;
    if (laterStarts_ != nullptr) laterStarts_->close();
    if (closingHint_ != nullptr) closingHint_->hide();
    if (bilanz_ != nullptr) bilanz_->close();
    form_->closeForGood();
}

}  // namespace steinfall

#pragma once

#include <QPointer>
#include <QString>
#include <array>
#include <memory>

#include "ui/PlacingWindow.h"

class QLocalServer;
class QMessageBox;
class QWidget;

namespace steinfall {

class Announcer;
class BilanzDialog;
class BoardSurface;
class FormWidget;

// The game's window with Qt Widgets: the layout's 21 controls on a fixed window. It forwards
// clicks, keys and check-box changes to the game and draws what the game asks for; the game's
// rules stay in the engine. Around the layout it offers help on F1 and the player's record on F2,
// explains why it does not close from the title bar, and lets keyboard and screen-reader users
// reach every control. It comes to the front when the game is started again in its folder, and
// ends with the desktop session.
class QtWindow final : public PlacingWindow {
public:
    QtWindow();
    ~QtWindow() override;
    QtWindow(const QtWindow&) = delete;
    QtWindow& operator=(const QtWindow&) = delete;

    void show();
    // Whether the game has ended the program; it may do so during start-up, before any show().
    bool ended() const { return ended_; }
    QWidget& widget(Control control) const;

    void setEventHandler(WindowEvents& events) override { events_ = &events; }
    void setShown(Control control, bool shown) override;
    bool isShown(Control control) const override;
    void setEnabled(Control control, bool enabled) override;
    void setCaption(Control control, const std::string& caption) override;
    void setBackColour(Control control, Colour colour) override;
    void setTextColour(Control control, Colour colour) override;
    std::optional<ScreenPosition> position() const override;
    void setPosition(ScreenPosition position) override;
    int checkState(Control checkBox) const override;
    void setCheckState(Control checkBox, int state) override;
    void clearSurface() override;
    void drawFilledBox(int left, int top, int right, int bottom, Colour colour) override;
    void drawCircle(int centreX, int centreY, int radius, Colour outline) override;
    void announce(const std::string& text) override;
    void showError(const std::string& message) override;
    void endProgram() override;
    void answerLaterStartsIn(const std::string& folderIdentity) override;
    bool bringToFrontGameIn(const std::string& folderIdentity) override;

private:
    void createControls();
    QWidget* createControl(Control control);
    void setTabOrder();
    void place(Control control) override;
    void placeAll();
    void clicked(Control control);
    void checkChanged(Control checkBox);
    void controlKeyPressed(Control control);
    void tellNews();
    void describeBoard();
    void showHelp();
    void showBilanz();
    void explainClosing();
    void keepRestoredPlaceOnScreen();
    void comeToFront(const QByteArray& activationToken);
    void endWithSession();
    BoardSurface& surface() const;

    std::unique_ptr<FormWidget> form_;
    std::array<QWidget*, controlCount> widgets_{};
    Announcer* announcer_ = nullptr;
    QString news_;
    WindowEvents* events_ = nullptr;
    bool ended_ = false;
    bool placeRestored_ = false;
    QPointer<QMessageBox> closingHint_;
    QPointer<BilanzDialog> bilanz_;
    QLocalServer* laterStarts_ = nullptr;
};

}  // namespace steinfall

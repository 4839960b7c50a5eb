#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ui/Colour.h"
#include "ui/Control.h"

namespace steinfall {

class BilanzReading;

// Where the window sits on the screen, in twips (1/1440 inch; 15 twips are one pixel at 96 dpi).
struct ScreenPosition {
    double left = 0;
    double top = 0;
};

// What the game hears from its window: clicks on shown and enabled controls, and every change of
// a check box's state, whether a click or the program made it. The window may also ask for texts
// it shows on request; they change nothing.
class WindowEvents {
public:
    virtual ~WindowEvents() = default;
    virtual void clicked(Control control) = 0;
    virtual void checkChanged(Control checkBox) = 0;

    // The instructions and the read-me, as start-up wrote them into their files.
    virtual std::string helpText() const = 0;
    // The position in words, for a screen reader.
    virtual std::string boardDescription() const = 0;
    // The player's record from the game's files, for the window to read slice by slice.
    virtual std::unique_ptr<BilanzReading> readBilanz() const = 0;
    // The desktop session is ending and asks the program to end with it.
    virtual void sessionEnding() = 0;
};

// The operations the game needs from its window. Every operation takes effect at once. Texts are
// UTF-8; positions and sizes are twips; the drawing surface Bild1 draws in twips from
// its top left corner, with a pen of 10 pixels, and fills every circle with black.
class Window {
public:
    virtual ~Window() = default;

    virtual void setEventHandler(WindowEvents& events) = 0;

    // A hidden or disabled control takes no clicks; a disabled one shows its caption greyed.
    virtual void setShown(Control control, bool shown) = 0;
    virtual bool isShown(Control control) const = 0;
    virtual void setEnabled(Control control, bool enabled) = 0;

    // On a label, a line feed or a carriage return starts a new line. Form1's caption is the title.
    virtual void setCaption(Control control, const std::string& caption) = 0;
    virtual void setBackColour(Control control, Colour colour) = 0;
    virtual void setTextColour(Control control, Colour colour) = 0;

    virtual void setLeft(Control control, int twips) = 0;
    virtual void setTop(Control control, int twips) = 0;
    virtual void setWidth(Control control, int twips) = 0;
    virtual void setHeight(Control control, int twips) = 0;

    // Where the window is; nothing where the window system does not tell a program (Wayland).
    virtual std::optional<ScreenPosition> position() const = 0;
    // Where the window system does not let a program place its window, this does nothing.
    virtual void setPosition(ScreenPosition position) = 0;

    // Check boxes have the states 0, 1 and the grey state 2. Setting a different state runs the
    // change handler before this returns, exactly as a click would.
    virtual int checkState(Control checkBox) const = 0;
    virtual void setCheckState(Control checkBox, int state) = 0;

    virtual void clearSurface() = 0;
    virtual void drawFilledBox(int left, int top, int right, int bottom, Colour colour) = 0;
    virtual void drawCircle(int centreX, int centreY, int radius, Colour outline) = 0;

    // Tells a screen reader what has just happened, in a sentence or two; nothing shows on the
    // screen. The game calls it once an event is handled, with all that the event brought. A
    // screen reader speaks the latest it hears, so the window tells the news after any move of
    // the focus the event causes, and news from before the window is first active once it is.
    virtual void announce(const std::string& text) = 0;
    virtual void showError(const std::string& message) = 0;
    virtual void endProgram() = 0;

    // A game playing in a folder answers a later start there by coming to the front. The folder is
    // named by its identity, the same under every path that leads to it. A window that cannot
    // reach another program's does neither, and the later start tells the player as elsewhere.
    virtual void answerLaterStartsIn(const std::string& /*folderIdentity*/) {}
    // Whether a game playing in this folder answered and came to the front.
    virtual bool bringToFrontGameIn(const std::string& /*folderIdentity*/) { return false; }
};

}  // namespace steinfall

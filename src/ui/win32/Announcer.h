#pragma once

#include <string>

#include <windows.h>

namespace steinfall {

// News for a screen reader: a static text of one pixel in the window's top left corner, marked
// as an assertive live region. Its text is its name; each say() reports the live region changed,
// and UI Automation passes that on to Narrator and NVDA, which read the new name at once. It
// stays shown, because screen readers pass over news from hidden objects, and takes neither
// clicks nor the focus.
class Announcer {
public:
    explicit Announcer(HWND form);

    void say(const std::string& text);
    HWND handle() const { return window_; }

private:
    HWND window_;
};

}  // namespace steinfall

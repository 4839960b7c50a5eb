#pragma once

#include "ui/Drawing.h"
#include <windows.h>

namespace steinfall {

// Paints a drawing made in the toolkit-free part on a child window of its size, at the window's
// dots per inch, with smooth lines and the parent's font.
class DrawingView {
public:
    DrawingView(HWND parent, int dotsPerInch);
    ~DrawingView();
    DrawingView(const DrawingView&) = delete;
    DrawingView& operator=(const DrawingView&) = delete;

    HWND handle() const { return window_; }
    void setDrawing(Drawing drawing);
    void setDotsPerInch(int dotsPerInch);
    const Drawing& drawing() const { return drawing_; }
    // The drawing's size in pixels.
    SIZE size() const;

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void paint(HDC dc) const;
    int pixels(int twips) const;

    HWND window_ = nullptr;
    Drawing drawing_;
    int dotsPerInch_;
};

}  // namespace steinfall

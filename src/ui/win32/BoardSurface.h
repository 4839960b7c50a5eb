#pragma once

#include "ui/Colour.h"
#include <windows.h>

namespace steinfall {

// The drawing surface Bild1: a child window that keeps what the game drew in a bitmap of its own
// size and paints from it. Shapes are drawn in twips with smooth edges and a pen of 10 pixels at
// 96 dots per inch, as on every system. Tab reaches it so that a screen reader reads the position;
// a click does not focus it.
class BoardSurface {
public:
    BoardSurface(HWND parent, int id);
    ~BoardSurface();
    BoardSurface(const BoardSurface&) = delete;
    BoardSurface& operator=(const BoardSurface&) = delete;

    HWND handle() const { return window_; }
    void setDotsPerInch(int dotsPerInch) { dotsPerInch_ = dotsPerInch; }
    void setBackground(Colour colour) { background_ = colour; }

    void clear();
    void drawFilledBox(int left, int top, int right, int bottom, Colour colour);
    void drawCircle(int centreX, int centreY, int radius, Colour outline);

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void fitDrawingToSize();
    void paint();
    template <typename Fill>
    void draw(Fill fill);

    HWND window_ = nullptr;
    HDC drawing_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    void* bits_ = nullptr;  // the bitmap's pixels, 32 bits each, top row first
    HGDIOBJ originalBitmap_ = nullptr;
    SIZE size_{};
    int dotsPerInch_ = 96;
    Colour background_ = Colour::WindowBackground;
};

}  // namespace steinfall

#include "ui/win32/BoardSurface.h"

#include <algorithm>

#include "ui/Twips.h"
#include "ui/win32/GdiplusColour.h"
#include "ui/win32/WindowClass.h"

namespace steinfall {

namespace {
constexpr wchar_t boardClass[] = L"SteinfallBoard";
// Half the pen of 10 pixels at 96 dots per inch, in twips.
constexpr float halfPen = 10 * twipsPerPixel / 2.0F;
// The focus frame lies in the white margin around the board, this far inside the surface.
constexpr int focusInsetPixels = 4;

void fill(HDC dc, const RECT& rect, Colour colour) {
    HBRUSH brush = CreateSolidBrush(colorRefOf(colour));
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
}
}  // namespace

BoardSurface::BoardSurface(HWND parent, int id) {
    registerWindowClass(boardClass, DefWindowProcW);
    window_ = CreateWindowExW(0, boardClass, L"", WS_CHILD | WS_TABSTOP | WS_CLIPSIBLINGS, 0, 0, 0,
                              0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                              GetModuleHandleW(nullptr), nullptr);
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure));
    HDC screen = GetDC(nullptr);
    drawing_ = CreateCompatibleDC(screen);
    ReleaseDC(nullptr, screen);
}

BoardSurface::~BoardSurface() {
    if (IsWindow(window_)) SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    SelectObject(drawing_, originalBitmap_);
    DeleteObject(bitmap_);
    DeleteDC(drawing_);
}

LRESULT CALLBACK BoardSurface::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* surface = reinterpret_cast<BoardSurface*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (surface == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    switch (message) {
        case WM_PAINT:
            surface->paint();
            return 0;
        case WM_ERASEBKGND:
            return 1;
        case WM_SIZE:
            surface->fitDrawingToSize();
            return 0;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            InvalidateRect(window, nullptr, FALSE);
            return 0;
        default:
            return DefWindowProcW(window, message, wParam, lParam);
    }
}

// The bitmap follows the surface's size, keeping what is drawn. The game resizes the surface
// before the window is first shown, so this cannot wait for a paint.
void BoardSurface::fitDrawingToSize() {
    RECT client{};
    GetClientRect(window_, &client);
    const SIZE size{client.right, client.bottom};
    if (bitmap_ != nullptr && size.cx == size_.cx && size.cy == size_.cy) return;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = std::max<LONG>(size.cx, 1);
    info.bmiHeader.biHeight = -std::max<LONG>(size.cy, 1);  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP fitted = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC target = CreateCompatibleDC(drawing_);
    HGDIOBJ targetOriginal = SelectObject(target, fitted);
    fill(target, client, background_);
    if (bitmap_ != nullptr) BitBlt(target, 0, 0, size_.cx, size_.cy, drawing_, 0, 0, SRCCOPY);
    SelectObject(target, targetOriginal);
    DeleteDC(target);

    HGDIOBJ previous = SelectObject(drawing_, fitted);
    if (bitmap_ == nullptr) {
        originalBitmap_ = previous;
    } else {
        DeleteObject(bitmap_);
    }
    bitmap_ = fitted;
    bits_ = bits;
    size_ = size;
}

void BoardSurface::clear() {
    fitDrawingToSize();
    fill(drawing_, RECT{0, 0, size_.cx, size_.cy}, background_);
    InvalidateRect(window_, nullptr, FALSE);
}

// Every shape is filled: an outline of the pen's width around a shape is a filled shape half a
// pen larger beneath one half a pen smaller. Sizes are twips.
template <typename Fill>
void BoardSurface::draw(Fill fill) {
    fitDrawingToSize();
    GdiFlush();
    // GDI+ draws into the bitmap's pixels itself, so its smoothing does not depend on the device.
    Gdiplus::Bitmap pixels(size_.cx, size_.cy, size_.cx * 4, PixelFormat32bppRGB,
                           static_cast<BYTE*>(bits_));
    Gdiplus::Graphics graphics(&pixels);
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    // Pixel edges, not centres, lie on whole coordinates, as in the other windows.
    graphics.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
    const float scale = static_cast<float>(dotsPerInch_) / twipsPerInch;
    graphics.ScaleTransform(scale, scale);
    fill(graphics);
    InvalidateRect(window_, nullptr, FALSE);
}

// Outlined in its own colour with square corners.
void BoardSurface::drawFilledBox(int left, int top, int right, int bottom, Colour colour) {
    draw([&](Gdiplus::Graphics& graphics) {
        Gdiplus::SolidBrush brush(gdiplusColourOf(colour));
        graphics.FillRectangle(&brush, left - halfPen, top - halfPen, right - left + 2 * halfPen,
                               bottom - top + 2 * halfPen);
    });
}

// A black circle in a ring of the outline's colour.
void BoardSurface::drawCircle(int centreX, int centreY, int radius, Colour outline) {
    draw([&](Gdiplus::Graphics& graphics) {
        const auto disc = [&](const Gdiplus::Color& colour, float discRadius) {
            if (discRadius <= 0) return;
            Gdiplus::SolidBrush brush(colour);
            graphics.FillEllipse(&brush, centreX - discRadius, centreY - discRadius, 2 * discRadius,
                                 2 * discRadius);
        };
        disc(gdiplusColourOf(outline), static_cast<float>(radius) + halfPen);
        disc(gdiplusColourOf(Colour::Black), static_cast<float>(radius) - halfPen);
    });
}

void BoardSurface::paint() {
    fitDrawingToSize();
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(window_, &paint);
    BitBlt(dc, 0, 0, size_.cx, size_.cy, drawing_, 0, 0, SRCCOPY);
    if (GetFocus() == window_) {
        const int inset = MulDiv(focusInsetPixels, dotsPerInch_, 96);
        RECT frame{inset, inset, size_.cx - inset, size_.cy - inset};
        DrawFocusRect(dc, &frame);
    }
    EndPaint(window_, &paint);
}

}  // namespace steinfall

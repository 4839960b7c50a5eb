/*
 * Shows a Drawing of lines, dots and texts in a child window, turning twips into pixels at the
 * view's dots per inch. setDrawing and setDotsPerInch store the new value and invalidate the
 * window. The window procedure finds the view through GWLP_USERDATA and calls paint on WM_PAINT.
 * paint clears to the window background, draws lines and dots with GDI+ smoothing, then the texts
 * with GDI in the parent's font. The destructor clears the user data, so later messages take the
 * default path.
 */
#include "ui/win32/DrawingView.h"

#include <string>
#include <utility>

#include "ui/Twips.h"
#include "ui/win32/GdiplusColour.h"
#include "platform/windows/Wide.h"
#include "ui/win32/WindowClass.h"

namespace steinfall {

namespace {
constexpr wchar_t drawingClass[] = L"SteinfallDrawing";
}  // namespace

// The object pointer is stored only after creation, so messages sent during CreateWindowExW find
// null and go to DefWindowProcW.
DrawingView::DrawingView(HWND parent, int dotsPerInch) : dotsPerInch_(dotsPerInch) {
    registerWindowClass(drawingClass, procedure);
    window_ = CreateWindowExW(0, drawingClass, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, parent,
                              nullptr, GetModuleHandleW(nullptr), nullptr);
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

DrawingView::~DrawingView() {
    if (IsWindow(window_)) SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
}

void DrawingView::setDrawing(Drawing drawing) {
    drawing_ = std::move(drawing);
    InvalidateRect(window_, nullptr, TRUE);
}

void DrawingView::setDotsPerInch(int dotsPerInch) {
    dotsPerInch_ = dotsPerInch;
    InvalidateRect(window_, nullptr, TRUE);
}

SIZE DrawingView::size() const {
    return {pixels(drawing_.width), pixels(drawing_.height)};
}

int DrawingView::pixels(int twips) const {
    return pixelsAt(twips, dotsPerInch_);
}

LRESULT CALLBACK DrawingView::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto* view =
        reinterpret_cast<const DrawingView*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (view != nullptr && message == WM_PAINT) {
        PAINTSTRUCT paint{};
        HDC dc = BeginPaint(window, &paint);
        view->paint(dc);
        EndPaint(window, &paint);
        return 0;
    }
    // Erasing is reported done because paint fills the whole client area itself, so the window is
    // not cleared twice.
    if (message == WM_ERASEBKGND) return 1;
    return DefWindowProcW(window, message, wParam, lParam);
}

// Lines and dots through GDI+, for their smooth edges; then the texts in the parent's font.
void DrawingView::paint(HDC dc) const {
    RECT client{};
    GetClientRect(window_, &client);
    HBRUSH background = CreateSolidBrush(colorRefOf(Colour::WindowBackground));
    FillRect(dc, &client, background);
    DeleteObject(background);
    {
        // Scoped so the Graphics object is destroyed, finishing its drawing, before GDI text is
        // drawn on the same device context.
        Gdiplus::Graphics graphics(dc);
        graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
        for (const Drawing::Line& line : drawing_.lines) {
            // The pen width is given in pixels at 96 dots per inch and scaled: penPixels 2 at 144
            // dots per inch gives 2 * 144 / 96 = 3 pixels.
            const Gdiplus::Pen pen(gdiplusColourOf(line.colour),
                                   static_cast<float>(line.penPixels * dotsPerInch_) / 96);
            graphics.DrawLine(&pen, pixels(line.x1), pixels(line.y1), pixels(line.x2),
                              pixels(line.y2));
        }
        for (const Drawing::Dot& dot : drawing_.dots) {
            const Gdiplus::SolidBrush brush(gdiplusColourOf(dot.colour));
            // The radius is rounded to pixels once, and the box is built around the converted
            // centre, so each dot stays centred on its point.
            const int radius = pixels(dot.radius);
            graphics.FillEllipse(&brush, pixels(dot.x) - radius, pixels(dot.y) - radius, 2 * radius,
                                 2 * radius);
        }
    }
    // The parent's WM_GETFONT answer is selected for the texts; the previous font is put back at
    // the end, so the device context is returned as it came.
    HGDIOBJ previousFont = SelectObject(
        dc, reinterpret_cast<HFONT>(SendMessageW(GetParent(window_), WM_GETFONT, 0, 0)));
    SetBkMode(dc, TRANSPARENT);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    for (const Drawing::Text& text : drawing_.texts) {
        const std::wstring shown = wideOf(text.text);
        SIZE extent{};
        GetTextExtentPoint32W(dc, shown.c_str(), static_cast<int>(shown.size()), &extent);
        const int x = pixels(text.x);
        // The anchor chooses where x falls: Left at the text's start, Centre at its middle, and
        // any other anchor at its end. At x 100 with text 40 pixels wide, the text starts at 100,
        // 80 or 60.
        const int left = text.anchor == Drawing::Anchor::Left     ? x
                         : text.anchor == Drawing::Anchor::Centre ? x - extent.cx / 2
                                                                  : x - extent.cx;
        SetTextColor(dc, colorRefOf(text.colour));
        // y is the text's vertical middle, so half the font's height is taken off to find its top.
        TextOutW(dc, left, pixels(text.y) - metrics.tmHeight / 2, shown.c_str(),
                 static_cast<int>(shown.size()));
    }
    SelectObject(dc, previousFont);
}

}  // namespace steinfall

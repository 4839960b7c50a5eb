#pragma once

// GDI+ needs the property types that the lean windows.h leaves out.
#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include "ui/Colour.h"

namespace steinfall {

// A palette colour for the system's drawing calls, and for GDI+'s.
inline COLORREF colorRefOf(Colour colour) {
    const Rgb rgb = rgbOf(colour);
    return RGB(rgb.red, rgb.green, rgb.blue);
}

inline Gdiplus::Color gdiplusColourOf(Colour colour) {
    const Rgb rgb = rgbOf(colour);
    return Gdiplus::Color(255, static_cast<BYTE>(rgb.red), static_cast<BYTE>(rgb.green),
                          static_cast<BYTE>(rgb.blue));
}

}  // namespace steinfall

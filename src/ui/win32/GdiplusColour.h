#pragma once

// GDI+ needs the property types that the lean windows.h leaves out.
#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include "ui/Colour.h"

namespace steinfall {

inline Gdiplus::Color gdiplusColourOf(Colour colour) {
    const Rgb rgb = rgbOf(colour);
    return Gdiplus::Color(255, static_cast<BYTE>(rgb.red), static_cast<BYTE>(rgb.green),
                          static_cast<BYTE>(rgb.blue));
}

}  // namespace steinfall

/*
 * Builds an icon of size by size pixels from gameIconColourAt. Each colour is written into a
 * 32-bit top-down DIB section, which is paired with an all-zero monochrome mask.
 * CreateIconIndirect copies both bitmaps, so they are deleted once the icon exists.
 */
#include "ui/win32/GameIcon.h"

#include <cstdint>
#include <vector>

#include "ui/GameIconPattern.h"

namespace steinfall {

HICON createGameIcon(int size) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = size;
    info.bmiHeader.biHeight = -size;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP colour = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    auto* pixels = static_cast<std::uint32_t*>(bits);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const Rgb rgb = rgbOf(gameIconColourAt(x, y, size));
            // Each pixel holds alpha 255 in its top byte, then red, green and blue, the order a
            // 32-bit DIB expects.
            pixels[y * size + x] = 0xFF000000u | static_cast<std::uint32_t>(rgb.red << 16) |
                                   static_cast<std::uint32_t>(rgb.green << 8) |
                                   static_cast<std::uint32_t>(rgb.blue);
        }
    }
    // Every pixel is opaque: the mask is all zeros.
    const std::vector<BYTE> maskBits(static_cast<std::size_t>((size + 15) / 16 * 2 * size), 0);
    // Monochrome rows are padded to 16-bit words: a size of 20 needs (20 + 15) / 16 * 2 = 4 bytes
    // per row.
    HBITMAP mask = CreateBitmap(size, size, 1, 1, maskBits.data());
    // TRUE makes an icon rather than a cursor, so the two hotspot fields are ignored.
    ICONINFO icon{TRUE, 0, 0, mask, colour};
    HICON created = CreateIconIndirect(&icon);
    DeleteObject(mask);
    DeleteObject(colour);
    return created;
}

}  // namespace steinfall

// Draws the game's icons for the web app manifest with the game's own icon drawing, run by node at
// build time: steinfall_write_icons FOLDER writes icon-192.png, icon-512.png and
// icon-maskable-512.png there. A maskable icon is cut to any shape by the system, so its board
// lies within the middle four fifths on a background of the frame's colour. The icon has three
// colours, so a palette and runs of equal pixels make the files small.

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "ui/Colour.h"
#include "ui/GameIconPattern.h"

namespace {

using steinfall::Colour;

std::uint32_t crc32(const std::string& bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= static_cast<std::uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::string bigEndian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
            static_cast<char>(value >> 8), static_cast<char>(value)};
}

std::string chunk(const std::string& type, const std::string& data) {
    return bigEndian(static_cast<std::uint32_t>(data.size())) + type + data +
           bigEndian(crc32(type + data));
}

// Bits of a deflate stream, the first in the lowest bit of each byte.
class BitWriter {
public:
    void bits(std::uint32_t value, int count) {
        for (int bit = 0; bit < count; ++bit) put((value >> bit) & 1u);
    }
    // Huffman codes go out from their highest bit.
    void code(std::uint32_t value, int count) {
        for (int bit = count - 1; bit >= 0; --bit) put((value >> bit) & 1u);
    }
    std::string bytes() const { return bytes_; }

private:
    void put(std::uint32_t bit) {
        if (used_ == 0) bytes_ += '\0';
        bytes_.back() = static_cast<char>(bytes_.back() | (bit << used_));
        used_ = (used_ + 1) % 8;
    }
    std::string bytes_;
    int used_ = 0;
};

// A literal or length symbol in deflate's fixed Huffman code.
void writeSymbol(BitWriter& out, int symbol) {
    if (symbol < 144) return out.code(0x30 + symbol, 8);
    if (symbol < 256) return out.code(0x190 + symbol - 144, 9);
    if (symbol < 280) return out.code(symbol - 256, 7);
    out.code(0xC0 + symbol - 280, 8);
}

// A run of `length` (3 to 258) copies of the byte before: a length and the distance 1.
void writeRun(BitWriter& out, int length) {
    constexpr std::array<int, 29> base = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                          15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                          67, 83, 99, 115, 131, 163, 195, 227, 258};
    int index = 28;
    while (base[static_cast<std::size_t>(index)] > length) --index;
    const int extra = index < 8 || index == 28 ? 0 : (index - 4) / 4;
    writeSymbol(out, 257 + index);
    out.bits(static_cast<std::uint32_t>(length - base[static_cast<std::size_t>(index)]), extra);
    out.code(0, 5);
}

// A zlib stream in one block of the fixed code, its runs of one byte as copies: enough for an
// icon of a few flat colours.
std::string zlibCompressed(const std::string& data) {
    BitWriter out;
    out.bits(1, 1);
    out.bits(1, 2);
    for (std::size_t at = 0; at < data.size();) {
        std::size_t run = 0;
        while (at > 0 && at + run < data.size() && run < 258 && data[at + run] == data[at - 1]) {
            ++run;
        }
        if (run >= 3) {
            writeRun(out, static_cast<int>(run));
            at += run;
        } else {
            writeSymbol(out, static_cast<std::uint8_t>(data[at]));
            ++at;
        }
    }
    writeSymbol(out, 256);
    std::uint32_t a = 1, b = 0;
    for (const char byte : data) {
        a = (a + static_cast<std::uint8_t>(byte)) % 65521;
        b = (b + a) % 65521;
    }
    return "\x78\x01" + out.bytes() + bigEndian((b << 16) | a);
}

// A PNG of size x size pixels in the palette's colours, from a function that gives each pixel's.
template <typename ColourAt>
std::string png(int size, ColourAt colourAt) {
    constexpr std::array colours = {Colour::LightBlue, Colour::LightRed, Colour::White};
    std::string palette;
    for (const Colour colour : colours) {
        const steinfall::Rgb rgb = steinfall::rgbOf(colour);
        palette +=
            {static_cast<char>(rgb.red), static_cast<char>(rgb.green), static_cast<char>(rgb.blue)};
    }
    std::string rows;
    for (int y = 0; y < size; ++y) {
        rows += '\0';
        for (int x = 0; x < size; ++x) {
            const Colour colour = colourAt(x, y);
            std::size_t index = 0;
            while (colours[index] != colour) ++index;
            rows += static_cast<char>(index);
        }
    }
    const std::string header = bigEndian(static_cast<std::uint32_t>(size)) +
                               bigEndian(static_cast<std::uint32_t>(size)) +
                               std::string("\x08\x03\x00\x00\x00", 5);
    return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("PLTE", palette) +
           chunk("IDAT", zlibCompressed(rows)) + chunk("IEND", "");
}

bool write(const std::string& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    file.close();
    return !file.fail();
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    bool written = true;
    for (const int size : {192, 512}) {
        written = written && write(folder + "/icon-" + std::to_string(size) + ".png",
                                   png(size, [size](int x, int y) {
                                       return steinfall::gameIconColourAt(x, y, size);
                                   }));
    }
    constexpr int maskable = 512;
    constexpr int inner = maskable * 4 / 5;
    constexpr int margin = (maskable - inner) / 2;
    const Colour frame = steinfall::gameIconColourAt(0, 0, inner);
    written = written &&
              write(folder + "/icon-maskable-512.png", png(maskable, [frame](int x, int y) {
                        const bool inside =
                            x >= margin && y >= margin && x < margin + inner && y < margin + inner;
                        return inside ? steinfall::gameIconColourAt(x - margin, y - margin, inner)
                                      : frame;
                    }));
    return written ? 0 : 1;
}

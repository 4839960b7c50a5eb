// Writes the files of the Windows release that the build makes, on the building machine:
// FOLDER/steinfall.ico, the icon at every size Windows asks for, FOLDER/LIESMICH.txt, the read-me
// the game writes into its folder, and FOLDER/LIZENZ.txt, the licence with Windows line ends.
//
//   write_windows_files VERSION LICENCE FOLDER

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "files/HelpFiles.h"
#include "files/Windows1252.h"
#include "ui/GameIconPattern.h"

namespace {
using namespace steinfall;

// The sizes Windows shows an application's icon at, from the title bar to the largest view.
constexpr std::array windowsIconSizes = {16, 20, 24, 32, 40, 48, 64, 256};

constexpr int paletteSize = 16;
constexpr int bitsPerPixel = 4;
constexpr int headerBytes = 40;
constexpr int directoryEntryBytes = 16;

void append16(std::string& bytes, int value) {
    for (int shift = 0; shift < 16; shift += 8) bytes += static_cast<char>((value >> shift) & 0xff);
}

void append32(std::string& bytes, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>((value >> shift) & 0xff);
}

// Bitmap rows are padded to whole 32-bit words.
int rowBytes(int size, int bits) {
    return (size * bits + 31) / 32 * 4;
}

// One image of the icon file: a device-independent bitmap in the 16 palette colours, stored
// bottom row first, followed by its transparency mask, all zero, as the icon is opaque.
std::string iconImage(int size) {
    std::string image;
    append32(image, headerBytes);
    append32(image, size);
    append32(image, 2 * size);  // the colour rows and the mask rows together
    append16(image, 1);         // planes
    append16(image, bitsPerPixel);
    append32(image, 0);  // uncompressed
    append32(image, size * (rowBytes(size, bitsPerPixel) + rowBytes(size, 1)));
    for (int unused = 0; unused < 4; ++unused) append32(image, 0);
    for (int number = 0; number < paletteSize; ++number) {
        const Rgb rgb = rgbOf(static_cast<Colour>(number));
        image += {static_cast<char>(rgb.blue), static_cast<char>(rgb.green),
                  static_cast<char>(rgb.red), 0};
    }
    for (int y = size - 1; y >= 0; --y) {
        std::string row(rowBytes(size, bitsPerPixel), '\0');
        for (int x = 0; x < size; ++x) {
            const int number = static_cast<int>(gameIconColourAt(x, y, size));
            row[x / 2] = static_cast<char>(row[x / 2] | (x % 2 == 0 ? number << 4 : number));
        }
        image += row;
    }
    image.append(size * rowBytes(size, 1), '\0');
    return image;
}

// The icon file: a directory of its images, then the images. A size of 256 is written as 0.
std::string iconFile() {
    std::vector<std::string> images;
    for (const int size : windowsIconSizes) images.push_back(iconImage(size));
    std::string file;
    append16(file, 0);
    append16(file, 1);  // an icon, not a cursor
    append16(file, static_cast<int>(images.size()));
    std::uint32_t offset = 6 + directoryEntryBytes * images.size();
    for (std::size_t index = 0; index < images.size(); ++index) {
        const int size = windowsIconSizes[index];
        file += {static_cast<char>(size % 256), static_cast<char>(size % 256),
                 static_cast<char>(paletteSize), 0};
        append16(file, 1);
        append16(file, bitsPerPixel);
        append32(file, images[index].size());
        append32(file, offset);
        offset += images[index].size();
    }
    for (const std::string& image : images) file += image;
    return file;
}

std::string withWindowsLineEnds(const std::string& path) {
    std::ifstream file(path);
    std::string text, line;
    while (std::getline(file, line)) text += line + "\r\n";
    return text;
}

bool write(const std::string& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    file.close();
    return !file.fail();
}
}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s VERSION LICENCE FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[3];
    const std::string licence = withWindowsLineEnds(argv[2]);
    // The version text as the game writes it into its own Liesmich.txt, so that the shipped copy
    // is the same file, byte for byte.
    std::string versionText = "V";
    versionText += argv[1];
    const bool written =
        !licence.empty() && write(folder + "/LIZENZ.txt", licence) &&
        write(folder + "/steinfall.ico", iconFile()) &&
        write(folder + "/LIESMICH.txt", utf8ToWindows1252(readMeText(versionText)));
    return written ? 0 : 1;
}

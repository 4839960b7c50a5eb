/*
 * Converts text between Windows-1252 bytes and UTF-8. Decoding maps each byte to a code point,
 * using the table for 0x80 to 0x9F, and encodes that code point as UTF-8. Encoding walks the text
 * and measures each well-formed UTF-8 sequence. It decodes the sequence and maps the code point
 * back to a single byte, and any byte that starts no valid sequence passes through unchanged.
 * looksLikeUtf16 judges a file's first line on its own.
 */
#include "files/Windows1252.h"

#include <algorithm>
#include <array>

namespace steinfall {

namespace {

// Code points of the bytes 0x80 to 0x9F; 0 where Windows-1252 leaves the byte undefined.
constexpr std::array<char32_t, 32> upperControlRange = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Three bytes at most: every code point passed in comes from one byte or from the table, so it is
// below 0x10000. For example, 0xE9 gives 0xC3 0xA9.
void appendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

char toWindows1252(char32_t code) {
    // Below 0x80 and from 0xA0 to 0xFF the byte equals the code point. Anything else is looked up
    // in the table.
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<char>(code);
    const auto found = std::find(upperControlRange.begin(), upperControlRange.end(), code);
    if (code != 0 && found != upperControlRange.end()) {
        // The table index gives the byte, so index 0 becomes 0x80. Code points found neither here
        // nor in the direct ranges become '?'.
        return static_cast<char>(0x80 + (found - upperControlRange.begin()));
    }
    return '?';
}

// The length of the well-formed UTF-8 sequence at the start of text, 0 when there is none.
std::size_t utf8SequenceLength(std::string_view text) {
    const auto byteAt = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byteAt(0);
    if (lead < 0x80) return 1;
    // Lead bytes 0x80 to 0xC1 and above 0xF4 give length 0. These are continuation bytes and the
    // leads of overlong two-byte forms.
    const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                              : 0;
    // This also keeps the checks below from reading past the end of text.
    if (length == 0 || text.size() < length) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byteAt(k) & 0xC0) != 0x80) return 0;
    }
    // Overlong forms, surrogates and code points beyond U+10FFFF are not UTF-8.
    if ((lead == 0xE0 && byteAt(1) < 0xA0) || (lead == 0xED && byteAt(1) >= 0xA0) ||
        (lead == 0xF0 && byteAt(1) < 0x90) || (lead == 0xF4 && byteAt(1) >= 0x90)) {
        return 0;
    }
    return length;
}

char32_t decodeUtf8(std::string_view sequence) {
    const auto lead = static_cast<unsigned char>(sequence[0]);
    // The lead's payload mask shrinks with the length: 0x1F for two bytes, 0x0F for three, 0x07
    // for four. Each following byte then adds six bits.
    char32_t code = sequence.size() == 1 ? lead : lead & (0x7F >> sequence.size());
    for (std::size_t k = 1; k < sequence.size(); ++k) {
        code = (code << 6) | (static_cast<unsigned char>(sequence[k]) & 0x3F);
    }
    return code;
}

}  // namespace

std::string windows1252ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        char32_t code = byte;
        if (byte >= 0x80 && byte < 0xA0) {
            code = upperControlRange[byte - 0x80];
            // A byte the table leaves undefined keeps its own value as its code point, so it
            // becomes two UTF-8 bytes instead of vanishing.
            if (code == 0) code = byte;
        }
        appendUtf8(out, code);
    }
    return out;
}

std::string utf8ToWindows1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        // A four-byte sequence decodes above 0xFFFF, so toWindows1252 turns it into '?'.
        const std::size_t length = utf8SequenceLength(text.substr(i));
        if (length == 0) {
            out += text[i++];  // not UTF-8: a byte read from a file goes out as it came in
            continue;
        }
        out += toWindows1252(decodeUtf8(text.substr(i, length)));
        i += length;
    }
    return out;
}

bool looksLikeUtf16(std::string_view firstLine) {
    if (firstLine.starts_with("\xFF\xFE") || firstLine.starts_with("\xFE\xFF")) return true;
    // Looks at up to the first 16 bytes, rounded down to an even count. A one-byte line gives 0
    // and so false.
    const std::size_t looked = std::min<std::size_t>(firstLine.size(), 16) / 2 * 2;
    const auto nulsAt = [&](std::size_t parity) {
        for (std::size_t i = 0; i < looked; ++i) {
            // nulsAt(p) demands a NUL at every index of parity p and none elsewhere. "A\0B\0"
            // matches parity 1, and "\0A\0B" matches parity 0.
            if ((firstLine[i] == '\0') != (i % 2 == parity)) return false;
        }
        return true;
    };
    return looked > 0 && (nulsAt(0) || nulsAt(1));
}

}  // namespace steinfall

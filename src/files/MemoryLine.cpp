#include "files/MemoryLine.h"

#include "files/Numbers.h"

namespace steinfall {

namespace {
constexpr std::size_t valueStart = 1 + MemoryLine::positionLength;
}

double MemoryLine::value() const {
    return text.size() > valueStart ? leadingNumber(text.substr(valueStart)) : 0;
}

bool MemoryLine::valueTextIsExact() const {
    return text.size() >= valueStart && text.substr(valueStart) == valueText(value());
}

std::string MemoryLine::withValue(double value) const {
    return std::string(text.substr(0, valueStart)) + valueText(value);
}

std::string memoryLine(char first, std::string_view position, double value) {
    return first + std::string(position) + valueText(value);
}

namespace {
// The length of what may be a value text at the start of `text`: a blank or "-", digits, and a
// point with digits after it, if any.
std::size_t valueTextLength(std::string_view text) {
    const auto digitsFrom = [&text](std::size_t at) {
        while (at < text.size() && isDigit(text[at])) ++at;
        return at;
    };
    if (text.empty() || (text[0] != ' ' && text[0] != '-')) return 0;
    const std::size_t whole = digitsFrom(1);
    if (whole == 1) return 0;
    if (whole + 1 < text.size() && text[whole] == '.' && isDigit(text[whole + 1])) {
        return digitsFrom(whole + 1);
    }
    return whole;
}
}  // namespace

std::size_t ownLineLength(std::string_view text) {
    if (text.size() <= valueStart) return 0;
    if (text[0] != 'C' && text[0] != 'M' && text[0] != '-') return 0;
    for (const char cell : text.substr(1, MemoryLine::positionLength)) {
        if (cell != 'C' && cell != 'M' && cell != 'o') return 0;
    }
    const std::size_t length = valueStart + valueTextLength(text.substr(valueStart));
    if (length == valueStart || !MemoryLine{text.substr(0, length)}.valueTextIsExact()) return 0;
    return length;
}

bool isGluedLines(std::string_view line) {
    // The shortest memory line the game writes: a position and a one-digit value text.
    constexpr std::size_t shortest = valueStart + 2;
    if (line.size() < 2 * shortest) return false;
    int lines = 0;
    for (; !line.empty(); ++lines) {
        const std::size_t length = ownLineLength(line);
        if (length == 0) return false;
        line.remove_prefix(length);
    }
    return lines > 1;
}

}  // namespace steinfall

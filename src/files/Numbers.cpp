#include "files/Numbers.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace steinfall {

namespace {
// The shortest digits without exponent that read back as the number, and a number from such
// digits; 0 for digits beyond a double's range. A C library without to_chars and from_chars for
// double (emscripten's) gets there through printf and strtod, which the game never moves from the
// "C" locale's decimal point.
#ifdef __cpp_lib_to_chars
std::string shortestFixed(double number) {
    char digits[400];
    return {digits,
            std::to_chars(digits, digits + sizeof digits, number, std::chars_format::fixed).ptr};
}

double numberOfDigits(std::string_view digits) {
    double value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}
#else
std::string shortestFixed(double number) {
    char digits[400];
    for (int precision = 0;; ++precision) {
        std::snprintf(digits, sizeof digits, "%.*f", precision, number);
        if (std::strtod(digits, nullptr) == number || precision > 340) return digits;
    }
}

double numberOfDigits(std::string_view digits) {
    errno = 0;
    const double value = std::strtod(std::string(digits).c_str(), nullptr);
    return errno == ERANGE ? 0 : value;
}
#endif
}  // namespace

std::string valueText(double number) {
    return (number < 0 ? "-" : " ") + shortestFixed(std::fabs(number));
}

std::string numberItem(double number) {
    return valueText(number) + ' ';
}

namespace {
// The number at the start of a text, in parts: its sign, the digits before the decimal point, and
// all of its digits with the point.
struct NumberText {
    bool negative = false;
    std::string_view whole;
    // Whole, point and fraction, as one piece of the text.
    std::string_view digits;
};

NumberText numberTextOf(std::string_view text) {
    const auto digitsFrom = [&](std::size_t at) {
        std::size_t end = at;
        while (end < text.size() && isDigit(text[end])) ++end;
        return text.substr(at, end - at);
    };
    std::size_t at = 0;
    while (at < text.size() && text[at] == ' ') ++at;
    NumberText number;
    number.negative = at < text.size() && text[at] == '-';
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
    number.whole = digitsFrom(at);
    std::size_t end = at + number.whole.size();
    if (end < text.size() && text[end] == '.') end += 1 + digitsFrom(end + 1).size();
    number.digits = text.substr(at, end - at);
    return number;
}
}  // namespace

double leadingNumber(std::string_view text) {
    const NumberText number = numberTextOf(text);
    double value = 0;
    // Whole numbers of up to 15 digits, as the memory holds them, are read fast and exactly;
    // anything else is read as a double, or 0 when too large for one.
    if (number.digits.size() == number.whole.size() && number.whole.size() <= 15) {
        std::int64_t digits = 0;
        for (const char digit : number.whole) digits = digits * 10 + (digit - '0');
        value = static_cast<double>(digits);
    } else {
        value = numberOfDigits(number.digits);
    }
    return number.negative ? -value : value;
}

}  // namespace steinfall

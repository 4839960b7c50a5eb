#include "files/Numbers.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace steinfall {

std::string valueText(double number) {
    char digits[400];
    const auto result =
        std::to_chars(digits, digits + sizeof digits, std::fabs(number), std::chars_format::fixed);
    return (number < 0 ? "-" : " ") + std::string(digits, result.ptr);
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
        while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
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
    // anything else is left to from_chars, which leaves a number too large for a double at 0.
    if (number.digits.size() == number.whole.size() && number.whole.size() <= 15) {
        std::int64_t digits = 0;
        for (const char digit : number.whole) digits = digits * 10 + (digit - '0');
        value = static_cast<double>(digits);
    } else {
        std::from_chars(number.digits.data(), number.digits.data() + number.digits.size(), value);
    }
    return number.negative ? -value : value;
}

}  // namespace steinfall

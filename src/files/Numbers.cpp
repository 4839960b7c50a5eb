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

double leadingNumber(std::string_view text) {
    const auto isDigit = [&](std::size_t i) {
        return i < text.size() && text[i] >= '0' && text[i] <= '9';
    };
    std::size_t at = 0;
    while (at < text.size() && text[at] == ' ') ++at;
    const bool negative = at < text.size() && text[at] == '-';
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
    const std::size_t start = at;
    while (isDigit(at)) ++at;
    const bool whole = at == text.size() || text[at] != '.';
    if (!whole) {
        ++at;
        while (isDigit(at)) ++at;
    }
    double value = 0;
    // Whole numbers of up to 15 digits, as the memory holds them, are read fast and exactly;
    // anything else is left to from_chars.
    if (whole && at - start <= 15) {
        std::int64_t digits = 0;
        for (std::size_t i = start; i < at; ++i) digits = digits * 10 + (text[i] - '0');
        value = static_cast<double>(digits);
    } else {
        std::from_chars(text.data() + start, text.data() + at, value);
    }
    return negative ? -value : value;
}

}  // namespace steinfall

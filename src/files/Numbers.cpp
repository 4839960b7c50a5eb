#include "files/Numbers.h"

#include <charconv>
#include <cmath>

namespace steinfall {

std::string valueText(double number) {
    char digits[400];
    const auto result =
        std::to_chars(digits, digits + sizeof digits, std::fabs(number), std::chars_format::fixed);
    return (number < 0 ? "-" : " ") + std::string(digits, result.ptr);
}

std::string numberItem(double number) { return valueText(number) + ' '; }

double leadingNumber(std::string_view text) {
    std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) return 0;
    std::size_t end = start;
    if (text[end] == '+' || text[end] == '-') ++end;
    const auto isDigit = [&](std::size_t i) { return i < text.size() && text[i] >= '0' && text[i] <= '9'; };
    while (isDigit(end)) ++end;
    if (end < text.size() && text[end] == '.') {
        ++end;
        while (isDigit(end)) ++end;
    }
    std::string_view number = text.substr(start, end - start);
    const bool negative = !number.empty() && number.front() == '-';
    if (!number.empty() && (number.front() == '+' || number.front() == '-')) number.remove_prefix(1);
    double value = 0;
    std::from_chars(number.data(), number.data() + number.size(), value);
    return negative ? -value : value;
}

}  // namespace steinfall

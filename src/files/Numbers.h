#pragma once

#include <string>
#include <string_view>

namespace steinfall {

// One of the digits 0 to 9, whatever the locale says.
inline bool isDigit(char character) {
    return character >= '0' && character <= '9';
}

// A number as a piece of a text line: a blank (or "-" when negative), the digits, a fraction only
// when it has one, and one trailing blank. 12 gives " 12 ".
std::string numberItem(double number);

// A number as the memory file stores it: like a number item without the trailing blank.
// 3 gives " 3", -2 gives "-2".
std::string valueText(double number);

// The number at the start of a text: leading blanks skipped, an optional sign, digits and an
// optional decimal fraction; reading stops at the first character that cannot belong to it.
// A text without a number gives 0.
double leadingNumber(std::string_view text);

}  // namespace steinfall

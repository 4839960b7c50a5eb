#pragma once

#include <string>
#include <string_view>

namespace steinfall {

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

// Whether leadingNumber gives exactly the number written at the start of the text, so that
// valueText writes it back changed in form only (leading zeros, trailing zeros of the fraction, a
// plus sign). Not so for a number too large for a double, or with more digits than it holds.
bool leadingNumberIsExact(std::string_view text);

}  // namespace steinfall

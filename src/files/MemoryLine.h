#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace steinfall {

// A memory line: one first character ("C", "M" or "-"), a 42-character position and the value as
// value text. Hand-edited lines may be shorter; they hold no position.
struct MemoryLine {
    static constexpr std::size_t positionLength = 42;

    std::string_view text;

    // Characters 2 to 43, or nothing when the line is shorter than 43 characters.
    std::optional<std::string_view> position() const {
        if (text.size() < 1 + positionLength) return std::nullopt;
        return text.substr(1, positionLength);
    }
    // The number at the start of the text after character 43; 0 when there is none.
    double value() const;
    // Whether the text after the position is exactly the value text of value(), as the game writes
    // it. A line whose text is not, such as " 1,5", " 5 Kommentar" or a number too large for a
    // double, is never rewritten: its new value would replace what it says.
    bool valueTextIsExact() const;
    // The line with the same first character and position and a new value.
    std::string withValue(double value) const;
};

std::string memoryLine(char first, std::string_view position, double value);

}  // namespace steinfall

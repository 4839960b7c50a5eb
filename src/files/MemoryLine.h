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

// The length of the memory line that starts `text` as the game writes it, a first character, a
// position of "C", "M" and "o" and an exact value text; 0 when no such line starts it.
std::size_t ownLineLength(std::string_view text);

// Whether a line of the file is two or more memory lines as the game writes them, glued together
// where line ends were lost: "-<position> 3-<position> 4".
bool isGluedLines(std::string_view line);

// Calls visit with every memory line that a line of the file holds: the memory lines glued
// together in it, each on its own, or else the line itself. Only a line read whole can be seen to
// be glued, not one whose first piece alone is at hand.
template <typename Visit>
void forEachMemoryLineIn(std::string_view line, bool readWhole, Visit&& visit) {
    if (!readWhole || !isGluedLines(line)) {
        visit(MemoryLine{line});
        return;
    }
    while (!line.empty()) {
        const std::size_t length = ownLineLength(line);
        visit(MemoryLine{line.substr(0, length)});
        line.remove_prefix(length);
    }
}

}  // namespace steinfall

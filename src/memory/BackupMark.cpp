/*
 * Writes a BackupMark as one line: the file number and size in decimal, then the checksum in
 * lowercase hexadecimal, separated by single blanks. Reading accepts only that exact shape.
 */
#include "memory/BackupMark.h"

#include <charconv>

namespace steinfall {

std::string backupMarkText(const BackupMark& mark) {
    // Sixteen hex digits hold any 64-bit value. No NUL is needed, because the string is built from
    // the range up to end.
    char checksum[17];
    const auto end = std::to_chars(checksum, checksum + sizeof checksum, mark.checksum, 16).ptr;
    return std::to_string(mark.file) + " " + std::to_string(mark.size) + " " +
           std::string(checksum, end);
}

std::optional<BackupMark> backupMarkIn(std::string_view line) {
    BackupMark mark;
    const char* at = line.data();
    const char* end = line.data() + line.size();
    // Each number, and after each but the last a blank.
    const auto number = [&](std::uint64_t& value, int base, bool last) {
        const auto [next, error] = std::from_chars(at, end, value, base);
        if (error != std::errc() || next == at) return false;
        at = next;
        if (last) return at == end;
        // A number must be followed by exactly one blank, and the last one by the line's end. "1 2
        // ff x" and "1  2 ff" both fail.
        return at != end && *at++ == ' ';
    };
    if (number(mark.file, 10, false) && number(mark.size, 10, false) &&
        number(mark.checksum, 16, true)) {
        return mark;
    }
    return std::nullopt;
}

}  // namespace steinfall

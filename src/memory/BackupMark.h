#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace steinfall {

// What the mark beside the backup says of it: which file of its folder the backup is, its length
// and a checksum of its bytes. Once the backup is gone a new file may get its number, but hardly
// its length and bytes as well.
struct BackupMark {
    std::uint64_t file = 0;
    std::uint64_t size = 0;
    std::uint64_t checksum = 0;

    bool operator==(const BackupMark&) const = default;
};

// The mark's line: the file's number, its length and its checksum in hexadecimal digits, with a
// blank between them: "1234567 45000123 9e3779b97f4a7c15".
std::string backupMarkText(const BackupMark& mark);

// The mark a line of the mark file states; nothing for any other line, such as an older
// version's mark, which names the file by its number alone and so proves nothing.
std::optional<BackupMark> backupMarkIn(std::string_view line);

}  // namespace steinfall

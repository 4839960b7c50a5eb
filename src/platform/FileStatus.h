#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace steinfall {

// Which file a name or an open file is, whatever its name: the same file has the same identity
// under every name, and a file put in its place has another. The device and inode on POSIX, the
// volume serial number and file index on Windows.
class FileIdentity {
public:
    constexpr FileIdentity() = default;
    constexpr FileIdentity(std::uint64_t volume, std::uint64_t index)
        : volume_(volume), index_(index) {}

    bool operator==(const FileIdentity&) const = default;

    std::uint64_t volume() const { return volume_; }
    // Which file it is among those on its volume, such as the files of one folder.
    std::uint64_t index() const { return index_; }
    // Both numbers as text, to name the file by where a name must be a text.
    std::string text() const { return std::to_string(volume_) + "-" + std::to_string(index_); }

private:
    std::uint64_t volume_ = 0;
    std::uint64_t index_ = 0;
};

// The user and group a file belongs to, where the system numbers them.
struct FileOwner {
    std::uint32_t user = 0;
    std::uint32_t group = 0;
};

// What the system knows of a file.
struct FileStatus {
    std::filesystem::file_type kind = std::filesystem::file_type::none;
    std::uintmax_t size = 0;
    FileIdentity identity;
    std::filesystem::perms permissions = std::filesystem::perms::none;
    FileOwner owner;
    // How many names the file has: more than one when it is hard-linked.
    std::uintmax_t links = 1;
};

}  // namespace steinfall

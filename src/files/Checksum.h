#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace steinfall {

// A 64-bit checksum of a run of bytes and their count, the same however the bytes are handed over
// in pieces. It tells a file from another of the same length, not from one made to look alike.
// Words of eight bytes go in turn to four lanes, which a processor mixes side by side.
class Checksum {
public:
    void add(std::string_view bytes);

    std::uint64_t length() const { return length_; }
    std::uint64_t value() const;

private:
    static constexpr unsigned lanes = 4;

    void addByte(char byte);
    void addWord(std::uint64_t word);

    std::array<std::uint64_t, lanes> lanes_{0x9E3779B97F4A7C15u, 0xC2B2AE3D27D4EB4Fu,
                                            0x165667B19E3779F9u, 0x27D4EB2F165667C5u};
    std::uint64_t length_ = 0;
    // The bytes of a word not yet whole, the first in the lowest bits.
    std::uint64_t partial_ = 0;
};

}  // namespace steinfall

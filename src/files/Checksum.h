#pragma once

#include <cstdint>
#include <string_view>

namespace steinfall {

// A 64-bit checksum of a run of bytes and their count, the same however the bytes are handed over
// in pieces. It tells a file from another of the same length, not from one made to look alike.
class Checksum {
public:
    void add(std::string_view bytes);

    std::uint64_t length() const { return length_; }
    std::uint64_t value() const;

private:
    void addWord(std::uint64_t word);
    void addByte(char byte);

    std::uint64_t state_ = 0x9E3779B97F4A7C15u;
    std::uint64_t length_ = 0;
    // The bytes of a word not yet whole, the first in the lowest bits.
    std::uint64_t partial_ = 0;
};

}  // namespace steinfall

#include "files/Checksum.h"

#include <bit>
#include <cstring>

namespace steinfall {

namespace {
constexpr unsigned wordSize = 8;

std::uint64_t rotateLeft(std::uint64_t word, int bits) {
    return (word << bits) | (word >> (64 - bits));
}

std::uint64_t mixed(std::uint64_t lane, std::uint64_t word) {
    return (rotateLeft(lane, 23) ^ word) * 0x100000001B3u;
}

// Eight bytes as one word, the first in the lowest bits, on every machine alike.
std::uint64_t wordAt(const char* bytes) {
    std::uint64_t word = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&word, bytes, sizeof word);
    } else {
        for (unsigned k = 0; k < wordSize; ++k) {
            word |= std::uint64_t{static_cast<unsigned char>(bytes[k])} << (8 * k);
        }
    }
    return word;
}
}  // namespace

void Checksum::add(std::string_view bytes) {
    for (; !bytes.empty() && length_ % wordSize != 0; bytes.remove_prefix(1)) addByte(bytes[0]);
    for (; bytes.size() >= wordSize && length_ / wordSize % lanes != 0;
         bytes.remove_prefix(wordSize)) {
        addWord(wordAt(bytes.data()));
    }
    // Four words at a time, one to each lane.
    for (; bytes.size() >= lanes * wordSize; bytes.remove_prefix(lanes * wordSize)) {
        for (unsigned lane = 0; lane < lanes; ++lane) {
            lanes_[lane] = mixed(lanes_[lane], wordAt(bytes.data() + lane * wordSize));
        }
        length_ += lanes * wordSize;
    }
    for (; bytes.size() >= wordSize; bytes.remove_prefix(wordSize)) addWord(wordAt(bytes.data()));
    for (const char byte : bytes) addByte(byte);
}

void Checksum::addWord(std::uint64_t word) {
    std::uint64_t& lane = lanes_[length_ / wordSize % lanes];
    lane = mixed(lane, word);
    length_ += wordSize;
}

void Checksum::addByte(char byte) {
    partial_ |= std::uint64_t{static_cast<unsigned char>(byte)} << (8 * (length_ % wordSize));
    if (++length_ % wordSize == 0) {
        length_ -= wordSize;
        addWord(partial_);
        partial_ = 0;
    }
}

// The lanes, the bytes of an unfinished word and the count go in one after the other, and every
// bit of them is mixed into every bit of the value.
std::uint64_t Checksum::value() const {
    std::uint64_t value = length_;
    for (const std::uint64_t lane : lanes_) value = mixed(value, lane);
    value = mixed(value, partial_);
    value ^= value >> 33;
    value *= 0xFF51AFD7ED558CCDu;
    value ^= value >> 33;
    value *= 0xC4CEB9FE1A85EC53u;
    value ^= value >> 33;
    return value;
}

}  // namespace steinfall

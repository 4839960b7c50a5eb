#include "files/Checksum.h"

namespace steinfall {

namespace {
constexpr unsigned wordSize = 8;

std::uint64_t rotateLeft(std::uint64_t word, int bits) {
    return (word << bits) | (word >> (64 - bits));
}

// Eight bytes as one word, the first in the lowest bits, on every machine alike.
std::uint64_t wordAt(const char* bytes) {
    std::uint64_t word = 0;
    for (unsigned k = 0; k < wordSize; ++k) {
        word |= std::uint64_t{static_cast<unsigned char>(bytes[k])} << (8 * k);
    }
    return word;
}
}  // namespace

void Checksum::addWord(std::uint64_t word) {
    state_ = (rotateLeft(state_, 23) ^ word) * 0x100000001B3u;
}

void Checksum::add(std::string_view bytes) {
    for (; !bytes.empty() && length_ % wordSize != 0; bytes.remove_prefix(1)) addByte(bytes[0]);
    for (; bytes.size() >= wordSize; bytes.remove_prefix(wordSize)) {
        addWord(wordAt(bytes.data()));
        length_ += wordSize;
    }
    for (const char byte : bytes) addByte(byte);
}

void Checksum::addByte(char byte) {
    partial_ |= std::uint64_t{static_cast<unsigned char>(byte)} << (8 * (length_ % wordSize));
    if (++length_ % wordSize == 0) {
        addWord(partial_);
        partial_ = 0;
    }
}

// The bytes of an unfinished word and the count go in last, and every bit of the state is mixed
// into every bit of the value.
std::uint64_t Checksum::value() const {
    std::uint64_t mixed = (rotateLeft(state_, 23) ^ partial_) * 0x100000001B3u;
    mixed ^= length_;
    mixed ^= mixed >> 33;
    mixed *= 0xFF51AFD7ED558CCDu;
    mixed ^= mixed >> 33;
    mixed *= 0xC4CEB9FE1A85EC53u;
    mixed ^= mixed >> 33;
    return mixed;
}

}  // namespace steinfall

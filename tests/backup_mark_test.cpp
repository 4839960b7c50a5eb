// The mark a rewrite leaves beside its backup, and the checksum in it.

#include <gtest/gtest.h>

#include <string>

#include "files/Checksum.h"
#include "memory/BackupMark.h"

namespace steinfall {
namespace {

using namespace std::string_literals;

// Checksum of the bytes fed in one piece, the reference for the piecewise feeds below.
std::uint64_t checksumOf(std::string_view bytes) {
    Checksum checksum;
    checksum.add(bytes);
    return checksum.value();
}

// A mark written by one run is read by the next, perhaps of a later version: the values stay.
TEST(Checksum, IsTheSameHoweverTheBytesComeInPieces) {
    // Fixed values, so any change to how the checksum is computed fails here.
    EXPECT_EQ(checksumOf(""), 0xa8ae32fe0a853047u);
    EXPECT_EQ(checksumOf("Datensammlung.txt\r\n"), 0x13b2961d2baefb94u);
    // The s suffix keeps the NUL inside the string, so a NUL and a byte above 0x7F are fed in too.
    const std::string bytes =
        "Datensammlung.txt\r\n-CCMMoo 3\r\n\0\xFF und lang genug, alle vier Spuren mehr als "
        "einmal zu f\xFCllen"s;
    // Every three-way split, with the second cut moving in steps of 3 and empty pieces included;
    // first = second = 0 puts all bytes in the last piece.
    for (std::size_t first = 0; first <= bytes.size(); ++first) {
        for (std::size_t second = first; second <= bytes.size(); second += 3) {
            Checksum pieces;
            pieces.add(std::string_view(bytes).substr(0, first));
            pieces.add(std::string_view(bytes).substr(first, second - first));
            pieces.add(std::string_view(bytes).substr(second));
            // ASSERT stops at the first bad split rather than reporting thousands of them.
            ASSERT_EQ(pieces.value(), checksumOf(bytes)) << first << " " << second;
            ASSERT_EQ(pieces.length(), bytes.size());
        }
    }
}

TEST(Checksum, TellsBytesThatDifferAnywhere) {
    const std::string bytes(100, 'o');
    const std::uint64_t original = checksumOf(bytes);
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        std::string changed = bytes;
        changed[at] = 'C';
        EXPECT_NE(checksumOf(changed), original) << at;
    }
    // A longer input and swapped 8-byte halves must also change the value, so both length and
    // order count.
    EXPECT_NE(checksumOf(bytes + std::string(1, '\0')), original);
    EXPECT_NE(checksumOf(std::string(8, 'a') + std::string(8, 'b')),
              checksumOf(std::string(8, 'b') + std::string(8, 'a')));
}

TEST(BackupMark, NamesTheFileByNumberLengthAndChecksum) {
    // The text is the number and the length in decimal, then the checksum in lowercase hex without
    // 0x, with single spaces between.
    const BackupMark mark{1234567, 45000123, 0x9e3779b97f4a7c15};
    EXPECT_EQ(backupMarkText(mark), "1234567 45000123 9e3779b97f4a7c15");
    EXPECT_EQ(backupMarkIn(backupMarkText(mark)), mark);
    // Refused: missing fields, a trailing or doubled space, a sign, a 0x prefix and letters where
    // numbers belong.
    for (const char* other : {"1234567", "", "1234567 45000123", "1234567 45000123 9e37 ",
                              "1234567  45000123 9e37", "-1 2 3", "1 2 0x3", "a b c"}) {
        EXPECT_EQ(backupMarkIn(other), std::nullopt) << other;
    }
}

}  // namespace
}  // namespace steinfall

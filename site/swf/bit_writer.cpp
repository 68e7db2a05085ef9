/*
 * Packs bits into bytes from the high bit down. used_ starts at 8, so the first bit opens a byte;
 * align sets it back to 8, leaving the zero bits already there as padding.
 */
#include "site/swf/bit_writer.h"

namespace swf {

void BitWriter::unsigned_bits(std::uint32_t value, int count) {
    for (int bit = count - 1; bit >= 0; --bit) {
        if (used_ == 8) {
            bytes_.push_back(0);
            used_ = 0;
        }
        if ((value >> bit) & 1U) bytes_.back() = static_cast<std::uint8_t>(bytes_.back() | (0x80U >> used_));
        ++used_;
    }
}

void BitWriter::signed_bits(std::int32_t value, int count) {
    unsigned_bits(static_cast<std::uint32_t>(value), count);
}

void BitWriter::align() { used_ = 8; }

std::vector<std::uint8_t> BitWriter::bytes() const { return bytes_; }

int signed_bit_count(std::int32_t value) {
    if (value == 0) return 0;
    // The magnitude bits of a negative number are those of its complement.
    std::uint32_t magnitude = static_cast<std::uint32_t>(value < 0 ? ~value : value);
    // Example: 5 is 101, three magnitude bits plus the sign, so 4; -6 complements to 5 and also
    // needs 4, as 1010.
    int bits = 1;
    while (magnitude != 0) {
        ++bits;
        magnitude >>= 1;
    }
    return bits;
}

}  // namespace swf

#pragma once
// Writes fields of any bit width, most significant bit first, as movie records pack them.
#include <cstdint>
#include <vector>

namespace swf {

class BitWriter {
public:
    // The low `count` bits of value (0 to 32).
    void unsigned_bits(std::uint32_t value, int count);
    // value in `count` bits, two's complement; count must be enough for value.
    void signed_bits(std::int32_t value, int count);
    // Pads the last byte with zero bits.
    void align();
    // The bytes written, the last one padded.
    std::vector<std::uint8_t> bytes() const;

private:
    std::vector<std::uint8_t> bytes_;
    int used_ = 8;  // bits taken in the last byte; 8 when the next bit starts a new byte
};

// How many bits a signed field needs for value, sign included; 0 for 0.
int signed_bit_count(std::int32_t value);

}  // namespace swf

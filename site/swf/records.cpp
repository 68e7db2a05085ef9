/*
 * Encodes the pieces tags are built from. Byte values go out little-endian. Bit-packed records
 * size each group of fields to its widest value with signed_bit_count, announce that width in a
 * small count field, and let BitWriter pad the end to a byte.
 */
#include "site/swf/records.h"

#include <algorithm>

namespace swf {

void append(Bytes& to, const Bytes& bytes) { to.insert(to.end(), bytes.begin(), bytes.end()); }

void append_u16(Bytes& to, std::uint16_t value) {
    to.push_back(static_cast<std::uint8_t>(value & 0xFF));
    to.push_back(static_cast<std::uint8_t>(value >> 8));
}

void append_u32(Bytes& to, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) to.push_back(static_cast<std::uint8_t>((value >> shift) & 0xFF));
}

Bytes record_header(std::uint16_t code, std::uint32_t length) {
    constexpr std::uint32_t long_form = 0x3F;
    Bytes out;
    // The upper ten bits carry the code and the low six the length; 0x3F in the low bits means a
    // 32-bit length follows. Example: show_frame, code 1 with length 0, gives 0x0040, written 40
    // 00.
    const auto code_bits = static_cast<std::uint16_t>((code & 0x3FF) << 6);
    if (length < long_form) {
        append_u16(out, static_cast<std::uint16_t>(code_bits | length));
    } else {
        append_u16(out, static_cast<std::uint16_t>(code_bits | long_form));
        append_u32(out, length);
    }
    return out;
}

Bytes rect(const Rect& r) {
    // Example: the default 550 by 400 pixel stage is 11000 by 8000 twips; 11000 needs 15 bits, so
    // the rect takes 5 + 4 * 15 = 65 bits, nine bytes after padding.
    const int count = std::max({signed_bit_count(r.x_min), signed_bit_count(r.x_max), signed_bit_count(r.y_min),
                                signed_bit_count(r.y_max)});
    BitWriter bits;
    bits.unsigned_bits(static_cast<std::uint32_t>(count), 5);
    for (const std::int32_t value : {r.x_min, r.x_max, r.y_min, r.y_max}) bits.signed_bits(value, count);
    return bits.bytes();
}

Bytes rgb(const Rgb& colour) { return {colour.red, colour.green, colour.blue}; }

Bytes translation(Point offset) {
    const int count = std::max(signed_bit_count(offset.x), signed_bit_count(offset.y));
    BitWriter bits;
    bits.unsigned_bits(0, 1);  // no scale
    bits.unsigned_bits(0, 1);  // no rotation
    bits.unsigned_bits(static_cast<std::uint32_t>(count), 5);
    bits.signed_bits(offset.x, count);
    bits.signed_bits(offset.y, count);
    return bits.bytes();
}

void move_to_with_fill(BitWriter& bits, Point to, int fill_bits) {
    bits.unsigned_bits(0, 1);  // a style change record
    bits.unsigned_bits(0, 1);  // no new styles
    bits.unsigned_bits(0, 1);  // line style unchanged
    bits.unsigned_bits(1, 1);  // fill style 1 follows
    bits.unsigned_bits(0, 1);  // fill style 0 unchanged
    bits.unsigned_bits(1, 1);  // a move follows
    const int count = std::max(signed_bit_count(to.x), signed_bit_count(to.y));
    bits.unsigned_bits(static_cast<std::uint32_t>(count), 5);
    bits.signed_bits(to.x, count);
    bits.signed_bits(to.y, count);
    // Only fill style 1 was flagged, so only its index follows, and 1 picks the shape's single
    // fill.
    bits.unsigned_bits(1, fill_bits);
}

void straight_edge(BitWriter& bits, std::int32_t dx, std::int32_t dy) {
    // The record stores the width less two in four bits: from two to seventeen bits. A
    // longer edge is drawn as two halves.
    constexpr int widest = 17;
    // At least 2, since the stored width cannot go below zero.
    const int count = std::max({2, signed_bit_count(dx), signed_bit_count(dy)});
    if (count > widest) {
        straight_edge(bits, dx / 2, dy / 2);
        // The second half takes the remainder so odd deltas still sum exactly; 100000 twips needs
        // 18 bits and splits into two halves of 50000, each needing 17.
        straight_edge(bits, dx - dx / 2, dy - dy / 2);
        return;
    }
    bits.unsigned_bits(1, 1);  // an edge record
    bits.unsigned_bits(1, 1);  // straight
    bits.unsigned_bits(static_cast<std::uint32_t>(count - 2), 4);
    if (dx != 0 && dy != 0) {
        bits.unsigned_bits(1, 1);  // both deltas
        bits.signed_bits(dx, count);
        bits.signed_bits(dy, count);
    } else {
        bits.unsigned_bits(0, 1);
        // Only one delta is then stored, and this flag tells which axis it moves along.
        bits.unsigned_bits(dx == 0 ? 1 : 0, 1);  // vertical when there is no horizontal move
        bits.signed_bits(dx == 0 ? dy : dx, count);
    }
}

// Six zero bits, the style-change type and five clear flags, read as the end of the shape.
void end_of_shape(BitWriter& bits) { bits.unsigned_bits(0, 6); }

}  // namespace swf

#pragma once
// The bit-packed records of a movie file: rectangles, colours, placement matrices, tag
// headers and the records that draw a shape's outline. Lengths are in twips (1/20 pixel);
// coordinates stay within ±2^30, whose width five bits of a field can still announce.
#include <cstdint>
#include <vector>

#include "site/swf/bit_writer.h"

namespace swf {

using Bytes = std::vector<std::uint8_t>;

constexpr std::int32_t twips_per_pixel = 20;

struct Rect {
    std::int32_t x_min = 0;
    std::int32_t x_max = 0;
    std::int32_t y_min = 0;
    std::int32_t y_max = 0;
};

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool operator==(const Rgb&) const = default;
};

struct Point {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

void append(Bytes& to, const Bytes& bytes);
void append_u16(Bytes& to, std::uint16_t value);
void append_u32(Bytes& to, std::uint32_t value);

// Tag code and body length; the short form holds lengths below 63.
Bytes record_header(std::uint16_t code, std::uint32_t length);
Bytes rect(const Rect& r);
Bytes rgb(const Rgb& colour);
// A placement that only moves (no scale, no rotation).
Bytes translation(Point offset);

// Shape records go one after the other without byte alignment.
// Starts a path at `to` (relative to the shape's origin) filled with fill style 1.
void move_to_with_fill(BitWriter& bits, Point to, int fill_bits);
// A straight edge by (dx, dy) from the current point; one too long for a record becomes two.
void straight_edge(BitWriter& bits, std::int32_t dx, std::int32_t dy);
void end_of_shape(BitWriter& bits);

}  // namespace swf

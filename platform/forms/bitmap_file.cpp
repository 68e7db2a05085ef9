/*
 * Builds a 24-bit BMP in memory: the 14-byte file header and 40-byte info header written
 * little-endian through put16 and put32, then the pixel rows bottom up. All sizes are worked out
 * in 64 bits first so a picture whose file would pass the format's 32-bit fields is refused before
 * anything is written.
 */
#include "platform/forms/bitmap_file.h"

#include <cstdint>
#include <limits>

namespace forms {
namespace {

constexpr std::uint32_t file_header_size = 14, info_header_size = 40;
constexpr std::int32_t pixels_per_metre = 3780;  // 96 dots per inch

void put16(std::string& out, std::uint16_t value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>(value >> 8);
}

void put32(std::string& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((value >> shift) & 0xFF);
}

}  // namespace

std::string bitmap_file(const Image& image) {
    if (image.empty()) return {};
    // Each row is rounded up to four bytes: width 5 needs 15 bytes, stored as 16 with 1 byte of
    // padding.
    const std::uint64_t row_bytes = (static_cast<std::uint64_t>(image.width) * 3 + 3) / 4 * 4;
    const std::uint64_t data_bytes = row_bytes * static_cast<std::uint64_t>(image.height);
    const std::uint64_t file_bytes = file_header_size + info_header_size + data_bytes;
    if (file_bytes > std::numeric_limits<std::uint32_t>::max()) return {};

    std::string out;
    out.reserve(static_cast<std::size_t>(file_bytes));
    out += "BM";
    put32(out, static_cast<std::uint32_t>(file_bytes));
    // The two reserved 16-bit fields, written together as one zero.
    put32(out, 0);
    // Pixel data starts right after both headers, 54 bytes in.
    put32(out, file_header_size + info_header_size);
    put32(out, info_header_size);
    put32(out, static_cast<std::uint32_t>(image.width));
    // A positive height tells readers the rows are stored bottom up, matching the loop below.
    put32(out, static_cast<std::uint32_t>(image.height));
    put16(out, 1);   // planes
    put16(out, 24);  // bits per pixel
    put32(out, 0);   // no compression
    put32(out, static_cast<std::uint32_t>(data_bytes));
    put32(out, pixels_per_metre);
    put32(out, pixels_per_metre);
    // Zero palette colours used and important, as a 24-bit image has no palette.
    put32(out, 0);
    put32(out, 0);
    const std::size_t padding = static_cast<std::size_t>(row_bytes) - static_cast<std::size_t>(image.width) * 3;
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x) {
            const Pixel p = image.at(x, y);
            // The low three bytes of the pixel, lowest first, give blue, green, red in file order;
            // the top byte is dropped.
            out += static_cast<char>(p & 0xFF);
            out += static_cast<char>((p >> 8) & 0xFF);
            out += static_cast<char>((p >> 16) & 0xFF);
        }
        out.append(padding, '\0');
    }
    return out;
}

}  // namespace forms

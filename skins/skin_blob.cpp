/*
 * Appends strips to a blob as records and finds one again by resource number, walking the records
 * in order from the start. Each record is a ten-byte header, then its pixels as the strip codec
 * encodes them.
 */
#include "skins/skin_blob.h"

#include <stdexcept>

#include "skins/strip_codec.h"

namespace skins {
namespace {

constexpr std::size_t header_size = 2 + 2 + 2 + 4;

void put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

std::uint32_t get(std::span<const std::uint8_t> in, std::size_t at, int bytes) {
    std::uint32_t value = 0;
    // Reads from the highest byte down, so the value comes back little-endian, as put wrote it.
    for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | in[at + static_cast<std::size_t>(i)];
    return value;
}

}  // namespace

void append_strip(std::vector<std::uint8_t>& blob, int id, const forms::Image& image) {
    // Id, width and height must each fit 16 bits; id 0 and empty images are refused.
    if (id <= 0 || id > 0xFFFF || image.empty() || image.width > 0xFFFF || image.height > 0xFFFF)
        throw std::invalid_argument("strip does not fit a blob record");
    const std::vector<std::uint8_t> bytes = encode_pixels(image.pixels);
    put(blob, static_cast<std::uint32_t>(id), 2);
    put(blob, static_cast<std::uint32_t>(image.width), 2);
    put(blob, static_cast<std::uint32_t>(image.height), 2);
    put(blob, static_cast<std::uint32_t>(bytes.size()), 4);
    blob.insert(blob.end(), bytes.begin(), bytes.end());
}

std::optional<forms::Image> find_strip(std::span<const std::uint8_t> blob, int id) {
    std::size_t at = 0;
    // Trailing bytes too short for a header are ignored, and the search ends with nothing.
    while (blob.size() - at >= header_size) {
        const int record_id = static_cast<int>(get(blob, at, 2));
        const int width = static_cast<int>(get(blob, at + 2, 2));
        const int height = static_cast<int>(get(blob, at + 4, 2));
        const std::size_t length = get(blob, at + 6, 4);
        at += header_size;
        // A length running past the blob's end ends the search with nothing, even if a later
        // record would match.
        if (blob.size() - at < length) return std::nullopt;
        if (record_id == id) {
            // A record with the right id whose bytes do not decode to exactly width × height
            // pixels yields nothing.
            auto pixels = decode_pixels(blob.subspan(at, length), static_cast<std::size_t>(width) * height);
            if (!pixels) return std::nullopt;
            forms::Image image;
            image.width = width;
            image.height = height;
            image.pixels = std::move(*pixels);
            return image;
        }
        at += length;
    }
    return std::nullopt;
}

}  // namespace skins

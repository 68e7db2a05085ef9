/*
 * Run-length codes pixels. encode takes runs of two or more equal pixels and gathers the rest into
 * literal stretches, each led by one count byte. decode reverses this and accepts only exactly the
 * expected count. Pixels are four bytes, low byte first.
 */
#include "skins/strip_codec.h"

namespace skins {
namespace {

// A count byte below 128 introduces count + 1 literal pixels; from 128 up it repeats the one pixel
// that follows count − 126 times, 2 to 129.
constexpr std::size_t max_literal = 128;
constexpr std::size_t max_run = 129;
// A run's count byte is run + 126: 128 for a run of 2, 255 for 129.
constexpr int run_base = 126;

void put_pixel(std::vector<std::uint8_t>& out, forms::Pixel p) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(p >> shift));
}

forms::Pixel get_pixel(std::span<const std::uint8_t> bytes, std::size_t at) {
    forms::Pixel p = 0;
    for (int i = 3; i >= 0; --i) p = (p << 8) | bytes[at + static_cast<std::size_t>(i)];
    return p;
}

std::size_t run_length(std::span<const forms::Pixel> pixels, std::size_t from) {
    std::size_t n = 1;
    while (from + n < pixels.size() && n < max_run && pixels[from + n] == pixels[from]) ++n;
    return n;
}

}  // namespace

std::vector<std::uint8_t> encode_pixels(std::span<const forms::Pixel> pixels) {
    std::vector<std::uint8_t> out;
    std::size_t i = 0;
    while (i < pixels.size()) {
        const std::size_t run = run_length(pixels, i);
        if (run >= 2) {
            out.push_back(static_cast<std::uint8_t>(run + run_base));
            put_pixel(out, pixels[i]);
            i += run;
            continue;
        }
        std::size_t literal = 1;
        while (i + literal < pixels.size() && literal < max_literal && run_length(pixels, i + literal) < 2) ++literal;
        // Stored as count − 1: 1 to 128 literals give bytes 0 to 127, all below any run byte.
        out.push_back(static_cast<std::uint8_t>(literal - 1));
        for (std::size_t k = 0; k < literal; ++k) put_pixel(out, pixels[i + k]);
        i += literal;
    }
    return out;
}

std::optional<std::vector<forms::Pixel>> decode_pixels(std::span<const std::uint8_t> bytes, std::size_t count) {
    std::vector<forms::Pixel> pixels;
    pixels.reserve(count);
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t control = bytes[at++];
        const bool run = control >= 128;
        const std::size_t n = run ? control - run_base : control + 1;
        const std::size_t stored = run ? 1 : n;
        // Refuses a record whose pixel bytes overrun the input or whose pixels would exceed count.
        // Neither subtraction wraps, since at never passes the input size and pixels never pass
        // count.
        if (bytes.size() - at < 4 * stored || count - pixels.size() < n) return std::nullopt;
        if (run) {
            pixels.insert(pixels.end(), n, get_pixel(bytes, at));
        } else {
            for (std::size_t k = 0; k < n; ++k) pixels.push_back(get_pixel(bytes, at + 4 * k));
        }
        at += 4 * stored;
    }
    if (pixels.size() != count) return std::nullopt;
    return pixels;
}

}  // namespace skins

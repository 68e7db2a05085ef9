/*
 * Copies a cairo image snapshot pixel by pixel into a forms::Image. Each pixel is read as a
 * native-endian 32-bit word, and cairo's premultiplied colours are turned into straight ones.
 */
#include "platform/webkit/snapshot_pixels.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace desktop {
namespace {

// Cairo keeps colours multiplied by their alpha; the image keeps them straight.
std::uint32_t straight(std::uint32_t premultiplied) {
    const std::uint32_t alpha = premultiplied >> 24;
    // Opaque pixels need no change, and fully transparent ones become 0.
    if (alpha == 0xFF || alpha == 0) return alpha == 0 ? 0 : premultiplied;
    const auto channel = [&](int shift) {
        const std::uint32_t value = (premultiplied >> shift) & 0xFF;
        // Rounds to the nearest value and clamps at 255; for example, alpha 128 with red 64 gives
        // (64*255+64)/128 = 128.
        return std::min<std::uint32_t>(255, (value * 255 + alpha / 2) / alpha) << shift;
    };
    return (alpha << 24) | channel(16) | channel(8) | channel(0);
}

}  // namespace

void copy_snapshot(cairo_surface_t* surface, forms::Image& target) {
    if (cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE) return;
    const cairo_format_t format = cairo_image_surface_get_format(surface);
    if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) return;
    // cairo requires a flush before its pixel data is read directly.
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    if (!data) return;
    const int stride = cairo_image_surface_get_stride(surface);
    // Only the overlap of the two sizes is copied.
    const int width = std::min(cairo_image_surface_get_width(surface), target.width);
    const int height = std::min(cairo_image_surface_get_height(surface), target.height);
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = data + static_cast<std::ptrdiff_t>(y) * stride;
        for (int x = 0; x < width; ++x) {
            std::uint32_t pixel = 0;
            std::memcpy(&pixel, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof pixel);
            // RGB24 leaves the top byte unused, so it is set to opaque.
            target.at(x, y) = format == CAIRO_FORMAT_RGB24 ? (pixel | 0xFF000000u) : straight(pixel);
        }
    }
}

}  // namespace desktop

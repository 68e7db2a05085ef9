/*
 * Pixel surfaces with clipped copies: a destination pixel is written only when both it and its
 * source pixel lie inside their images, so a block reaching past either image copies just the
 * overlap.
 */
#include "platform/forms/image.h"

namespace forms {
namespace {

bool inside(const Image& img, int x, int y) { return x >= 0 && y >= 0 && x < img.width && y < img.height; }

}  // namespace

// A negative size becomes 0, giving an empty image with no pixels.
Image::Image(int w, int h, Pixel fill)
    : width(w > 0 ? w : 0), height(h > 0 ? h : 0), pixels(static_cast<std::size_t>(width) * height, fill) {}

void block_copy(Image& dst, int dx, int dy, int w, int h, const Image& src, int sx, int sy) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (inside(dst, dx + x, dy + y) && inside(src, sx + x, sy + y)) dst.at(dx + x, dy + y) = src.at(sx + x, sy + y);
}

void stretch_copy(Image& dst, int dx, int dy, int dw, int dh, const Image& src, int sx, int sy, int sw, int sh) {
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
    for (int y = 0; y < dh; ++y) {
        // The source row is chosen by scaling: with sh 4 and dh 8, destination rows 0 to 7 read
        // source rows 0,0,1,1,2,2,3,3 below sy. The 64-bit product keeps large sizes from
        // overflowing.
        const int from_y = sy + static_cast<int>(static_cast<long long>(y) * sh / dh);
        for (int x = 0; x < dw; ++x) {
            const int from_x = sx + static_cast<int>(static_cast<long long>(x) * sw / dw);
            if (inside(dst, dx + x, dy + y) && inside(src, from_x, from_y)) dst.at(dx + x, dy + y) = src.at(from_x, from_y);
        }
    }
}

}  // namespace forms

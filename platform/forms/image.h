#pragma once
// A pixel surface: RGBA pixels, row by row, with the two copies the windows use.
#include <cstdint>
#include <vector>

namespace forms {

using Pixel = std::uint32_t;  // 0xAARRGGBB

struct Image {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Image() = default;
    Image(int w, int h, Pixel fill = 0xFF000000);
    bool empty() const { return width <= 0 || height <= 0; }
    Pixel at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Copies the w x h block at (sx, sy) of src to (dx, dy) of dst; parts outside either image are left out.
void block_copy(Image& dst, int dx, int dy, int w, int h, const Image& src, int sx, int sy);
// Copies the sw x sh block at (sx, sy) of src onto the dw x dh block at (dx, dy) of dst,
// nearest neighbour; parts outside either image are left out.
void stretch_copy(Image& dst, int dx, int dy, int dw, int dh, const Image& src, int sx, int sy, int sw, int sh);

}  // namespace forms

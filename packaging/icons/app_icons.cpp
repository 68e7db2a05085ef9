#include "packaging/icons/app_icons.h"

#include "skins/generator/canvas.h"

namespace packaging {

namespace {

constexpr forms::Pixel white = 0xFFFFFFFF;
constexpr forms::Pixel black = 0xFF000000;

// The tile fills most of the icon, as desktop icons leave a margin around their shape.
constexpr double tile_margin = 0.06;
constexpr double tile_radius = 0.2;

skins::Shape tile() { return skins::round_rect_shape(tile_margin, tile_margin, 1 - tile_margin, 1 - tile_margin, tile_radius); }

// A tile painted with a gradient, a soft light on its upper half, and the sign in white
// with a faint shadow; then cut out of a transparent square.
forms::Image draw(int size, forms::Pixel top, forms::Pixel bottom, const skins::Shape& sign) {
    const skins::Rect all{0, 0, size, size};
    const skins::Placement unit{0, 0, static_cast<double>(size)};
    forms::Image body(size, size);
    for (int y = 0; y < size; ++y) skins::fill_rect(body, {0, y, size, 1}, skins::gradient(top, bottom, y, size));
    skins::fill_shape(body, all, skins::ellipse_shape(0.5, 0.05, 0.75, 0.45), unit, white, 0.12);
    const skins::Placement shadow{0, size * 0.02, static_cast<double>(size)};
    skins::fill_shape(body, all, sign, shadow, black, 0.25);
    skins::fill_shape(body, all, sign, unit, white);

    // How much of each pixel the tile covers becomes the pixel's opacity.
    forms::Image mask(size, size);
    skins::fill_shape(mask, all, tile(), unit, white);
    for (std::size_t i = 0; i < body.pixels.size(); ++i) {
        const forms::Pixel alpha = mask.pixels[i] & 0xFF;
        body.pixels[i] = (body.pixels[i] & 0x00FFFFFF) | (alpha << 24);
    }
    return body;
}

}  // namespace

forms::Image video_box_icon(int size) {
    const skins::Shape ring = skins::ring_shape(0.5, 0.5, 0.3, 0.25);
    const skins::Shape play = skins::polygon_shape({{0.42, 0.36}, {0.66, 0.5}, {0.42, 0.64}});
    return draw(size, 0xFF3A8DDE, 0xFF1B3F8F, skins::unite({ring, play}));
}

forms::Image game_box_icon(int size) {
    const skins::Shape pad = skins::unite({skins::round_rect_shape(0.2, 0.36, 0.8, 0.66, 0.13),
                                           skins::circle_shape(0.3, 0.62, 0.11), skins::circle_shape(0.7, 0.62, 0.11)});
    const skins::Shape cross = skins::unite(
        {skins::rect_shape(0.27, 0.47, 0.41, 0.52), skins::rect_shape(0.315, 0.425, 0.365, 0.565)});
    const skins::Shape buttons = skins::unite({skins::circle_shape(0.64, 0.455, 0.035), skins::circle_shape(0.71, 0.525, 0.035)});
    return draw(size, 0xFFFFA940, 0xFFE0531C, skins::subtract(pad, skins::unite({cross, buttons})));
}

}  // namespace packaging

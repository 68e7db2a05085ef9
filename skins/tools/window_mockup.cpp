/*
 * Assembles preview windows from a skin's strips for the contact sheets. Frame pieces are
 * stretched from strip 0 by a table of eight copies. Buttons are cut as blocks from their strips
 * at fixed offsets. Flat fills stand in for the video, pages and banner. Each strip comes through
 * strip(), which takes its resource number from the scheme and index, so a missing one shows as a
 * one-pixel placeholder.
 */
#include "skins/tools/window_mockup.h"

#include <array>

#include "skins/skin_table.h"

namespace skins {
namespace {

using forms::Image;

constexpr forms::Pixel page = 0xFFFFFFFF;
constexpr forms::Pixel video = 0xFF101010;
constexpr forms::Pixel banner = 0xFFB8B8B8;

// One stretched copy: destination rectangle d from source rectangle s of the frame strip.
struct Copy {
    int dx, dy, dw, dh, sx, sy, sw, sh;
};

Image strip(const Resources& resources, int scheme, int index) {
    return resources.bitmap(resource_id(scheme, index)).value_or(Image(1, 1, 0xFFFF00FF));
}

void fill(Image& image, int x, int y, int w, int h, forms::Pixel colour) {
    for (int row = y; row < y + h; ++row)
        for (int col = x; col < x + w; ++col)
            if (col >= 0 && row >= 0 && col < image.width && row < image.height) image.at(col, row) = colour;
}

// Copies run in order, so later pieces overdraw earlier ones, such as the bottom corners over the
// edges.
void paint_pieces(Image& window, const Image& frame, const std::array<Copy, 8>& pieces) {
    for (const Copy& c : pieces) forms::stretch_copy(window, c.dx, c.dy, c.dw, c.dh, frame, c.sx, c.sy, c.sw, c.sh);
}

// A button of w × h at (x, y) showing the block at (sx, sy) of the strip.
void button(Image& window, int x, int y, int w, int h, const Image& from, int sx, int sy = 0) {
    forms::block_copy(window, x, y, w, h, from, sx, sy);
}

}  // namespace

Image videobox_window(const Resources& r, int scheme) {
    constexpr int W = 760;
    constexpr int H = 500;
    Image window(W, H, 0xFF000000);
    // Edges stretch a 10-row slice down, and the bottom and title middle stretch a 10-column slice
    // across; corners and title ends copy 1:1.
    paint_pieces(window, strip(r, scheme, 0),
                 {{{0, 105, 35, H - 105, 0, 105, 35, 10},
                   {W - 35, 105, 35, H - 105, 45, 105, 35, 10},
                   {35, H - 5, W - 70, 5, 35, 115, 10, 5},
                   {0, H - 5, 35, 5, 0, 115, 35, 5},
                   {W - 35, H - 5, 35, 5, 45, 115, 35, 5},
                   {40, 0, W - 70, 105, 40, 0, 10, 105},
                   {0, 0, 40, 105, 0, 0, 40, 105},
                   {W - 30, 0, 30, 105, 50, 0, 30, 105}}});
    const Image captions = strip(r, scheme, 1);
    const Image hovered = strip(r, scheme, 2);
    // Caption buttons go right to left; each left -= step moves before its button is drawn. The
    // third is cut from the hovered strip to show one hover.
    int left = W - 48;
    button(window, left, 1, 42, 21, captions, 138);
    button(window, left -= 30, 1, 30, 21, captions, 108);
    button(window, left -= 30, 1, 30, 21, hovered, 78);
    button(window, left -= 30, 1, 30, 21, captions, 48);
    button(window, left -= 26, 1, 24, 21, captions, 24);
    button(window, left -= 26, 1, 24, 21, captions, 0);
    button(window, left - 26, 1, 24, 21, strip(r, scheme, 6), 0);

    const Image selected = strip(r, scheme, 7);
    const Image tabs = strip(r, scheme, 8);
    // Six tabs 70 apart copy the 68-pixel cells in turn; tab 1 is cut from the selected strip.
    for (int i = 0; i < 6; ++i) button(window, 15 + 70 * i, 28, 68, 56, i == 1 ? selected : tabs, 68 * i);
    fill(window, W - 254, 28, 234, 56, banner);

    // The player tab: the player on the left, the side bar on the right, the control bar below both.
    const int zx = 5, zy = 90, zw = W - 10, zh = H - 95;
    fill(window, zx, zy, zw - 160, zh - 31, video);
    const int side = zx + zw - 160;
    fill(window, side, zy, 160, zh - 31, page);
    // The side header and control bar backdrops are one column wide, stretched across their bars.
    forms::stretch_copy(window, side, zy, 160, 25, strip(r, scheme, 10), 0, 0, 1, 25);
    const Image side_tabs = strip(r, scheme, 9);
    button(window, side + 8, zy + 5, 43, 20, side_tabs, 43);
    button(window, side + 59, zy + 5, 43, 20, side_tabs, 86);
    button(window, side + 110, zy + 5, 43, 20, side_tabs, 215);
    // The 3-pixel grip has its top halfway down the player area, at the side bar's left edge.
    button(window, side, zy + (zh - 31) / 2, 3, 40, strip(r, scheme, 11), 0);

    const int fy = zy + zh - 31;
    forms::stretch_copy(window, zx, fy, zw, 31, strip(r, scheme, 3), 0, 0, 1, 31);
    const Image stop = strip(r, scheme, 13);
    const Image steps = strip(r, scheme, 18);
    const Image bar = strip(r, scheme, 16);
    const int stop_left = zx + zw / 2 - 150;
    button(window, stop_left, fy + 3, 25, 25, stop, 0);
    button(window, stop_left + 30, fy + 3, 25, 25, steps, 25);
    button(window, stop_left + 65, fy + 1, 50, 30, strip(r, scheme, 12), 100);
    button(window, stop_left + 125, fy + 3, 25, 25, steps, 50);
    button(window, stop_left + 155, fy + 3, 25, 25, strip(r, scheme, 14), 0);
    const Image track = strip(r, scheme, 15);
    const Image knob = strip(r, scheme, 4);
    button(window, stop_left + 181, fy + 3, track.width, track.height, track, 0);
    // The knob goes 60 per cent along the track's free width and is centred vertically: a
    // 100-pixel track with a 10-pixel knob puts it 54 pixels in.
    button(window, stop_left + 181 + (track.width - knob.width) * 60 / 100, fy + 3 + (track.height - knob.height) / 2,
           knob.width, knob.height, knob, 0);
    const int side_bar_button = zx + W - 47;
    button(window, side_bar_button, fy + 3, 25, 25, bar, 75);
    button(window, side_bar_button - 26, fy + 3, 25, 25, strip(r, scheme, 17), 50);
    button(window, side_bar_button - 52, fy + 3, 25, 25, bar, 25);
    button(window, side_bar_button - 78, fy + 3, 25, 25, strip(r, scheme, 17), 0);
    return window;
}

Image videobox_compact_window(const Resources& r, int scheme) {
    constexpr int W = 387;
    constexpr int H = 320;
    Image window(W, H, 0xFF000000);
    paint_pieces(window, strip(r, scheme, 0),
                 {{{0, 20, 7, H - 27, 0, 78, 7, 10},
                   {W - 7, 20, 7, H - 27, 73, 78, 7, 10},
                   {3, H - 7, W - 6, 7, 35, 110, 6, 7},
                   {0, H - 7, 3, 7, 0, 101, 3, 7},
                   {W - 7, H - 7, 7, 7, 73, 23, 7, 7},
                   {7, 0, W - 14, 20, 35, 0, 10, 20},
                   {0, 0, 7, 20, 0, 0, 7, 20},
                   {W - 7, 0, 7, 20, 73, 0, 7, 20}}});
    // The compact window is only a 7-pixel frame, cut from other places in strip 0, around a video
    // area.
    fill(window, 2, 20, W - 4, H - 23, video);
    return window;
}

Image gamebox_window(const Resources& r) {
    constexpr int W = 760;
    constexpr int H = 520;
    Image window(W, H, 0xFF000000);
    paint_pieces(window, strip(r, 0, 0),
                 {{{0, 96, 35, H - 96, 0, 96, 35, 7},
                   {W - 35, 96, 35, H - 96, 65, 96, 35, 7},
                   {35, H - 30, W - 70, 30, 35, 103, 30, 30},
                   {0, H - 30, 35, 30, 0, 103, 35, 30},
                   {W - 35, H - 30, 35, 30, 65, 103, 35, 30},
                   {70, 0, W - 80, 96, 70, 0, 20, 96},
                   {0, 0, 70, 96, 0, 0, 70, 96},
                   {W - 10, 0, 10, 96, 90, 0, 10, 96}}});
    const Image captions = strip(r, 0, 1);
    button(window, W - 38, 2, 33, 19, captions, 93);
    button(window, W - 62, 2, 24, 19, strip(r, 0, 2), 69);
    button(window, W - 86, 2, 24, 19, captions, 45);
    button(window, W - 110, 2, 24, 19, captions, 21);
    button(window, W - 132, 2, 21, 19, strip(r, 0, 5), 42);
    // Five tabs 77 apart, each from its 65-pixel cell: tab 1 from strip 7, tab 3 from strip 8, the
    // rest from strip 6.
    for (int i = 0; i < 5; ++i) button(window, 10 + 77 * i, 27, 65, 57, strip(r, 0, i == 1 ? 7 : i == 3 ? 8 : 6), 65 * i);
    fill(window, W - 290, 26, 250, 60, banner);

    // The game panel: the toolbar over the game, the side panel on the right.
    const int zx = 4, zy = 88, zw = W - 8, zh = H - 115;
    const Image toolbar = strip(r, 0, 9);
    const Image toggles = strip(r, 0, 11);
    // The panel takes its flat colour from the toolbar strip's top-left pixel; the game and side
    // areas are filled below its 39 rows.
    fill(window, zx, zy, zw, zh, toolbar.at(0, 0));
    fill(window, zx, zy + 39, zw - 172, zh - 39, video);
    fill(window, zx + zw - 168, zy + 39, 168, zh - 39, page);
    button(window, zx + 30, zy + 7, 45, 25, toggles, 0, 0);
    button(window, zx + 85, zy + 7, 45, 25, toolbar, 0);
    // This toggle is cut from the block at (90, 25), the strip's second row.
    button(window, zx + 140, zy + 7, 45, 25, toggles, 90, 25);
    button(window, zx + 195, zy + 7, 45, 25, strip(r, 0, 10), 45);
    button(window, zx + 250, zy + 7, 45, 25, toolbar, 90);
    button(window, zx + 305, zy + 7, 45, 25, toolbar, 135);
    button(window, zx + 360, zy + 7, 45, 25, toolbar, 180);
    button(window, zx + zw - 35, zy + 7, 26, 26, strip(r, 0, 12), 0, 0);
    button(window, zx + zw - 260, zy + 8, 55, 20, strip(r, 0, 3), 0);
    button(window, zx + zw - 200, zy + 8, 55, 20, strip(r, 0, 3), 55);
    return window;
}

}  // namespace skins

/*
 * Paints one cell of a button strip over whatever is already in the image. paint_cell picks a
 * painter by the strip's kind. Each painter draws a state-dependent background from the palette
 * and then the cell's pictogram and/or label in an ink colour chosen by the state. Shapes are
 * built in cell-local pixels and placed at the cell's corner with at_cell, and every fill is
 * clipped to cell.rect, so neighbouring cells in the strip are not touched. Labels are measured
 * and drawn with the shared Typeface.
 */
#include "skins/generator/cell_painter.h"

#include <algorithm>

#include "skins/generator/canvas.h"
#include "skins/generator/pictograms.h"

namespace skins {
namespace {

constexpr forms::Pixel white = 0xFFFFFFFF;
constexpr forms::Pixel black = 0xFF000000;
// Fixed colours that do not follow the scheme's palette.
constexpr forms::Pixel close_red = 0xFFE0433B;

// Label sizes in pixels: Chinese characters stay legible down to 10.
constexpr int tab_label = 12;
constexpr int side_tab_label = 10;
constexpr int toolbar_label = 11;
constexpr int strip_label = 11;

void draw_pictogram(forms::Image& image, const Cell& cell, double x, double y, double size, forms::Pixel colour) {
    // Scaling by size / pictogram_grid makes the pictogram's grid span size pixels; the fill is
    // clipped to the cell.
    fill_shape(image, cell.rect, pictogram_shape(cell.pictogram), {x, y, size / pictogram_grid}, colour);
}

// The pictogram of `size` pixels in the middle of the cell.
void centred_pictogram(forms::Image& image, const Cell& cell, double size, forms::Pixel colour) {
    // Example: a 30-pixel-wide cell and size 16 put the pictogram's left edge 7 pixels in.
    draw_pictogram(image, cell, cell.rect.x + (cell.rect.w - size) / 2, cell.rect.y + (cell.rect.h - size) / 2, size,
                   colour);
}

void centred_label(forms::Image& image, const Typeface& typeface, const Cell& cell, int top, int pixels,
                   forms::Pixel colour) {
    // Integer division centres the measured text; a label wider than the cell gives an x left of
    // the cell's edge, and cell.rect is passed to draw along with it.
    const int x = cell.rect.x + (cell.rect.w - typeface.width(cell.label, pixels)) / 2;
    typeface.draw(image, cell.rect, x, cell.rect.y + top, cell.label, pixels, colour);
}

// A rounded panel filled with a vertical gradient over the cell's own rows.
void gradient_panel(forms::Image& image, const Cell& cell, const Shape& shape, forms::Pixel top, forms::Pixel bottom) {
    // Each row is its own fill, clipped to one pixel row and coloured with that row's gradient
    // step, so the gradient spans the cell's height even when the shape runs past it; rows below
    // the cell are never visited.
    const Rect r = cell.rect;
    for (int y = 0; y < r.h; ++y)
        fill_shape(image, {r.x, r.y + y, r.w, 1}, shape, {static_cast<double>(r.x), static_cast<double>(r.y), 1},
                   gradient(top, bottom, y, r.h));
}

// A rounded rectangle in cell coordinates, inset by `inset` pixels.
Shape inset_box(const Cell& cell, double inset, double radius, double extra_bottom = 0) {
    // extra_bottom pushes the bottom edge past the cell, so the bottom corners fall outside the
    // clip and the visible box ends square. Example: height 60, inset 1 and extra 6 put the bottom
    // at 65.
    return round_rect_shape(inset, inset, cell.rect.w - inset, cell.rect.h - inset + extra_bottom, radius);
}

Placement at_cell(const Cell& cell) {
    return {static_cast<double>(cell.rect.x), static_cast<double>(cell.rect.y), 1};
}

// An outline of the given width just inside a rounded rectangle.
Shape border(const Cell& cell, double inset, double radius, double width, double extra_bottom = 0) {
    // The inner radius shrinks by the width, stopping at 0, so the outline keeps an even thickness
    // around the corners.
    return subtract(inset_box(cell, inset, radius, extra_bottom),
                    round_rect_shape(inset + width, inset + width, cell.rect.w - inset - width,
                                     cell.rect.h - inset - width + extra_bottom, std::max(radius - width, 0.0)));
}

void title_button(forms::Image& image, const Cell& cell, const Palette& palette) {
    // A close button on hover or selection gets a solid red fill; other buttons get a 30 % white
    // wash.
    const bool closing = cell.pictogram == Pictogram::close;
    switch (cell.state) {
    case State::hover:
    case State::selected:
        fill_shape(image, cell.rect, inset_box(cell, 1, 3), at_cell(cell), closing ? close_red : white,
                   closing ? 1.0 : 0.3);
        break;
    case State::pressed:
        fill_shape(image, cell.rect, inset_box(cell, 1, 3), at_cell(cell), black, 0.25);
        fill_shape(image, cell.rect, border(cell, 1, 3, 1), at_cell(cell), black, 0.2);
        break;
    case State::normal:
        break;
    }
    // The pictogram shrinks for short cells: height 18 gives 11 pixels, and 19 or more gives 12.
    centred_pictogram(image, cell, std::min(12, cell.rect.h - 7), palette.on_frame);
}

void tab(forms::Image& image, const Cell& cell, const Palette& palette, const Typeface& typeface) {
    forms::Pixel ink = palette.on_frame;
    switch (cell.state) {
    case State::selected:
    case State::pressed:
        // The panel runs off the bottom of the cell, so the selected tab opens into the page below it.
        gradient_panel(image, cell, inset_box(cell, 1, 5, 6), palette.panel_top, palette.panel_bottom);
        fill_shape(image, cell.rect, border(cell, 1, 5, 1, 6), at_cell(cell), black, 0.18);
        ink = palette.panel_ink;
        break;
    case State::hover:
        // Hover draws the same open-bottomed box as a light wash instead of the panel, and the ink
        // stays unchanged.
        fill_shape(image, cell.rect, inset_box(cell, 1, 5, 6), at_cell(cell), white, 0.2);
        fill_shape(image, cell.rect, border(cell, 1, 5, 1, 6), at_cell(cell), white, 0.3);
        break;
    case State::normal:
        break;
    }
    // The icon sits 7 pixels below the top and the label 19 pixels above the bottom, both centred
    // across the cell.
    constexpr double icon = 26;
    draw_pictogram(image, cell, cell.rect.x + (cell.rect.w - icon) / 2, cell.rect.y + 7, icon, ink);
    centred_label(image, typeface, cell, cell.rect.h - 19, tab_label, ink);
}

void side_tab(forms::Image& image, const Cell& cell, const Palette& palette, const Typeface& typeface) {
    forms::Pixel ink = palette.bar_ink;
    // Every state other than normal gets the panel and the panel ink.
    if (cell.state != State::normal) {
        gradient_panel(image, cell, inset_box(cell, 0.5, 3, 4), palette.panel_top, palette.panel_bottom);
        fill_shape(image, cell.rect, border(cell, 0.5, 3, 1, 4), at_cell(cell), palette.bar_ink, 0.45);
        ink = palette.panel_ink;
    }
    // Centres the label vertically, one pixel lower.
    centred_label(image, typeface, cell, (cell.rect.h - side_tab_label) / 2 + 1, side_tab_label, ink);
}

void handle(forms::Image& image, const Cell& cell, const Palette& palette) {
    // Fills the whole cell before the pictogram, which is placed at scale 1, so its units are the
    // cell's pixels.
    fill_rect(image, cell.rect, mix(palette.frame, palette.bar_bottom, 0.35));
    fill_shape(image, cell.rect, pictogram_shape(cell.pictogram), at_cell(cell), palette.on_frame);
}

void round_button(forms::Image& image, const Cell& cell, const Palette& palette) {
    // The pill is h - 3 tall and its radius is half that, so both ends are semicircles. Example:
    // height 31 gives radius 14.
    const double radius = (cell.rect.h - 3) / 2.0;
    const Shape pill = round_rect_shape(2, 1.5, cell.rect.w - 2, cell.rect.h - 1.5, radius);
    // Only hover lightens the button; pressed and selected look the same as normal.
    const double lift = cell.state == State::hover ? 0.22 : 0.0;
    gradient_panel(image, cell, pill, mix(palette.button_top, white, lift), mix(palette.button_bottom, white, lift));
    // The rim is the pill minus a copy one pixel in on every side, darkened.
    fill_shape(image, cell.rect,
               subtract(pill, round_rect_shape(3, 2.5, cell.rect.w - 3, cell.rect.h - 2.5, radius - 1)), at_cell(cell),
               black, 0.25);
    centred_pictogram(image, cell, 16, white);
}

void bar_button(forms::Image& image, const Cell& cell, const Palette& palette) {
    // Play and pause are drawn as the round button whatever their state.
    if (cell.pictogram == Pictogram::play || cell.pictogram == Pictogram::pause) {
        round_button(image, cell, palette);
        return;
    }
    forms::Pixel ink = palette.bar_ink;
    switch (cell.state) {
    case State::hover:
    case State::selected:
        fill_shape(image, cell.rect, inset_box(cell, 1, 5), at_cell(cell), palette.bar_hover);
        ink = palette.bar_ink_hover;
        break;
    case State::pressed:
        fill_shape(image, cell.rect, inset_box(cell, 1, 5), at_cell(cell), mix(palette.bar_hover, black, 0.15));
        fill_shape(image, cell.rect, border(cell, 1, 5, 1), at_cell(cell), black, 0.3);
        ink = palette.bar_ink_hover;
        break;
    case State::normal:
        break;
    }
    centred_pictogram(image, cell, 15, ink);
}

void volume_track(forms::Image& image, const Cell& cell, const Palette& palette) {
    // The groove is 4 pixels tall and centred on the middle, with a darker 2-pixel core inside it
    // and a light line just below.
    const double middle = cell.rect.h / 2.0;
    const Shape groove = round_rect_shape(3, middle - 2, cell.rect.w - 3, middle + 2, 2);
    fill_shape(image, cell.rect, groove, at_cell(cell), mix(palette.bar_bottom, black, 0.3));
    fill_shape(image, cell.rect, round_rect_shape(4, middle - 1, cell.rect.w - 4, middle + 1, 1), at_cell(cell),
               mix(palette.bar_bottom, black, 0.45));
    fill_shape(image, cell.rect, rect_shape(4, middle + 2, cell.rect.w - 4, middle + 3), at_cell(cell), white, 0.35);
}

void volume_knob(forms::Image& image, const Cell& cell, const Palette& palette) {
    const Shape knob = inset_box(cell, 0.5, 3);
    gradient_panel(image, cell, knob, mix(palette.button_top, white, 0.15), palette.button_bottom);
    fill_shape(image, cell.rect, border(cell, 0.5, 3, 1), at_cell(cell), black, 0.3);
    // A light line through the knob's middle row.
    fill_shape(image, cell.rect, rect_shape(3, cell.rect.h / 2.0 - 0.5, cell.rect.w - 3, cell.rect.h / 2.0 + 0.5),
               at_cell(cell), white, 0.7);
}

void toolbar_button(forms::Image& image, const Cell& cell, const Palette& palette, const Typeface& typeface) {
    forms::Pixel ink = palette.bar_ink;
    if (cell.state != State::normal) {
        fill_shape(image, cell.rect, inset_box(cell, 0.5, 3), at_cell(cell), palette.bar_hover);
        fill_shape(image, cell.rect, border(cell, 0.5, 3, 1), at_cell(cell), palette.bar_ink, 0.35);
        ink = palette.bar_ink_hover;
    }
    // A cell without a label shows only a 16-pixel pictogram.
    if (*cell.label == '\0') {
        centred_pictogram(image, cell, 16, ink);
        return;
    }
    constexpr int icon = 14;
    constexpr int gap = 2;
    const int text = typeface.width(cell.label, toolbar_label);
    // Centres icon, gap and text as one group. Example: width 80 and text 30 give left = x + (80 -
    // 14 - 2 - 30) / 2 = x + 17.
    const int left = cell.rect.x + (cell.rect.w - icon - gap - text) / 2;
    draw_pictogram(image, cell, left, cell.rect.y + (cell.rect.h - icon) / 2.0, icon, ink);
    typeface.draw(image, cell.rect, left + icon + gap, cell.rect.y + (cell.rect.h - toolbar_label) / 2, cell.label,
                  toolbar_label, ink);
}

void strip_button(forms::Image& image, const Cell& cell, const Palette& palette, const Typeface& typeface) {
    forms::Pixel ink = palette.bar_ink;
    // A normal strip button is only an outline; any other state fills with the button gradient and
    // uses white text.
    if (cell.state == State::normal) {
        fill_shape(image, cell.rect, border(cell, 0.5, 4, 1), at_cell(cell), palette.bar_ink, 0.6);
    } else {
        gradient_panel(image, cell, inset_box(cell, 0.5, 4), palette.button_top, palette.button_bottom);
        ink = white;
    }
    centred_label(image, typeface, cell, (cell.rect.h - strip_label) / 2, strip_label, ink);
}

}  // namespace

void paint_cell(forms::Image& image, const Strip& strip, const Cell& cell, const Palette& palette,
                const Typeface& typeface) {
    // Frame and backdrop strips get no per-cell drawing here.
    switch (strip.kind) {
    case Kind::frame:
    case Kind::backdrop:
        return;
    case Kind::title_button:
        return title_button(image, cell, palette);
    case Kind::tab:
        return tab(image, cell, palette, typeface);
    case Kind::side_tab:
        return side_tab(image, cell, palette, typeface);
    case Kind::handle:
        return handle(image, cell, palette);
    case Kind::bar_button:
        return bar_button(image, cell, palette);
    case Kind::volume_track:
        return volume_track(image, cell, palette);
    case Kind::volume_knob:
        return volume_knob(image, cell, palette);
    case Kind::toolbar_button:
        return toolbar_button(image, cell, palette, typeface);
    case Kind::strip_button:
        return strip_button(image, cell, palette, typeface);
    }
}

}  // namespace skins

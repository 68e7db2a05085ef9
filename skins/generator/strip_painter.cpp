/*
 * Paints one strip in one colour scheme. Frame strips go whole to paint_frame. Any other strip
 * first has its surface laid over the whole image. Then each cell gets the surface again under its
 * rect, and paint_cell draws its content on top.
 */
#include "skins/generator/strip_painter.h"

#include "skins/generator/canvas.h"
#include "skins/generator/cell_painter.h"
#include "skins/generator/frame_painter.h"
#include "skins/generator/surfaces.h"

namespace skins {
namespace {

// Fills rows of the area with the surface, starting at surface row `first_row`.
void lay_surface(forms::Image& image, const SkinTable& table, const Palette& palette, Surface surface, Rect area,
                 int first_row) {
    for (int y = 0; y < area.h; ++y)
        fill_rect(image, {area.x, area.y + y, area.w, 1}, surface_colour(table, palette, surface, first_row + y));
}

}  // namespace

forms::Image paint_strip(const SkinTable& table, const Strip& strip, const Palette& palette, const Typeface& typeface) {
    forms::Image image(strip.width, strip.height);
    if (strip.kind == Kind::frame) {
        paint_frame(image, table, palette);
        return image;
    }
    lay_surface(image, table, palette, strip.surface, {0, 0, strip.width, strip.height}, strip.surface_y);
    for (const Cell& cell : strip.cells) {
        // The cell's rows restart at surface_y whatever its y, so a cell lower down still repeats
        // the surface's top rows.
        lay_surface(image, table, palette, strip.surface, cell.rect, strip.surface_y);
        paint_cell(image, strip, cell, palette, typeface);
    }
    return image;
}

}  // namespace skins

/*
 * Gives one row's colour of a surface from the palette. The title, control bar and side header run
 * gradients over their heights from the table; the tab row and toolbar are flat.
 */
#include "skins/generator/surfaces.h"

#include "skins/generator/canvas.h"

namespace skins {

forms::Pixel surface_colour(const SkinTable& table, const Palette& palette, Surface surface, int row) {
    switch (surface) {
    case Surface::title:
        // Rows past the title height fall back to the flat frame colour.
        return row < table.surfaces.title ? gradient(palette.title_top, palette.title_bottom, row, table.surfaces.title)
                                          : palette.frame;
    case Surface::tab_row:
        return palette.frame;
    case Surface::control_bar:
        return gradient(palette.bar_top, palette.bar_bottom, row, table.surfaces.control_bar);
    case Surface::side_header:
        return gradient(palette.bar_top, palette.bar_bottom, row, table.surfaces.side_header);
    case Surface::toolbar:
        return palette.bar_top;
    }
    return palette.frame;
}

}  // namespace skins

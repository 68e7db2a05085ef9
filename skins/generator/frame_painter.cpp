#include "skins/generator/frame_painter.h"

#include "skins/generator/canvas.h"
#include "skins/generator/pictograms.h"

namespace skins {
namespace {

// The logo stands left of the title text, which the windows put 25 pixels in.
constexpr Rect logo_box{7, 5, 14, 14};

}  // namespace

void paint_frame(forms::Image& image, const SkinTable& table, const Palette& palette) {
    fill_rect(image, {0, 0, image.width, image.height}, palette.frame);
    const int title = table.surfaces.title;
    for (int y = 0; y < title; ++y)
        fill_rect(image, {0, y, image.width, 1}, gradient(palette.title_top, palette.title_bottom, y, title));
    // A lighter top row gives the window a crisp upper edge; a light line parts the title from the tab row.
    tint_rect(image, {0, 0, image.width, 1}, 0xFFFFFFFF, 0.25);
    tint_rect(image, {0, title, image.width, 1}, 0xFFFFFFFF, 0.15);
    fill_shape(image, logo_box, pictogram_shape(table.logo),
               {static_cast<double>(logo_box.x), static_cast<double>(logo_box.y), logo_box.w / pictogram_grid},
               palette.on_frame);
}

}  // namespace skins

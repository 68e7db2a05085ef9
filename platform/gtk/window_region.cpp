#include "platform/gtk/window_region.h"

#include <algorithm>
#include <cmath>

namespace desktop {

cairo_region_t* round_region(int width, int height, int ellipse_width, int ellipse_height) {
    cairo_region_t* region = cairo_region_create();
    if (width <= 0 || height <= 0) return region;
    const double rx = std::clamp(ellipse_width, 0, width) / 2.0, ry = std::clamp(ellipse_height, 0, height) / 2.0;
    for (int y = 0; y < height; ++y) {
        // How far the row is cut in at both ends: on the corner ellipse within ry of the
        // top or bottom edge, nothing elsewhere.
        const double from_edge = std::min(y + 0.5, height - y - 0.5);
        int inset = 0;
        if (ry > 0 && from_edge < ry) {
            const double dy = (ry - from_edge) / ry;
            inset = static_cast<int>(std::lround(rx - rx * std::sqrt(std::max(0.0, 1 - dy * dy))));
        }
        const cairo_rectangle_int_t row{inset, y, width - 2 * inset, 1};
        if (row.width > 0) cairo_region_union_rectangle(region, &row);
    }
    return region;
}

}  // namespace desktop

#pragma once
// The rounded-rectangle region of a window, as rows of pixels.
#include <cairo.h>

namespace desktop {

// The region from (0, 0) to (width, height) with corners cut along an ellipse of
// ellipse_width x ellipse_height; the caller owns it.
cairo_region_t* round_region(int width, int height, int ellipse_width, int ellipse_height);

}  // namespace desktop

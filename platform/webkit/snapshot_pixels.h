#pragma once
// A pane's snapshot (a cairo image surface) copied onto a forms::Image.
#include <cairo.h>

#include "platform/forms/image.h"

namespace desktop {

// Copies the surface onto target from its top-left corner; what lies outside either is
// left out, and a surface that is not a 32-bit image leaves target as it is.
void copy_snapshot(cairo_surface_t* surface, forms::Image& target);

}  // namespace desktop

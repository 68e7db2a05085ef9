#pragma once
// What both main windows' shapes have in common: the sizes a window keeps to, the
// frame painted around it from pieces of the frame strip, and halves of pixel lengths.
// Window sizes are in twips, everything else in pixels.
#include <span>

#include "platform/forms/image.h"
#include "platform/screen.h"

namespace shape {

struct Size {
    int width = 0, height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// The largest window the window system lets the user make: the work area, which the
// window gives the system as its largest tracking size.
Size largest(const Rect& work_area);

// The size the window keeps to: at least the minimum and at most the largest size,
// the minimum winning on a screen smaller than it. A saved size from the
// configuration can be anything, and a window surface of that size would not fit in
// memory.
Size kept_size(Size size, Size minimum, Size largest);

// A block of the frame strip copied onto the window, stretched from the source
// rectangle (sx, sy, sw, sh) over the destination (dx, dy, dw, dh).
struct FramePiece {
    int dx, dy, dw, dh, sx, sy, sw, sh;
    friend bool operator==(const FramePiece&, const FramePiece&) = default;
};

void paint_pieces(forms::Image& window, const forms::Image& frame, std::span<const FramePiece> pieces);

// Half of value in whole pixels. The windows compute in floating point and a control
// takes the nearest whole number, halves going to the even neighbour.
int half(long long value);

}  // namespace shape

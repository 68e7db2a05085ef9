#pragma once
// The main window's shape: the sizes it keeps to, the pieces of the frame painted
// around it and where it is centred. Window sizes are in twips, everything else in
// pixels.
#include <array>

#include "platform/screen.h"

namespace videobox::shape {

struct Size {
    int width = 0, height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// The smallest normal window and the smallest compact window.
inline constexpr Size normal_minimum{10950, 7000};
inline constexpr Size compact_minimum{4100, 3000};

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

// The frame of the normal window and of the compact window, w x h pixels inside.
std::array<FramePiece, 8> main_frame(int w, int h);
std::array<FramePiece, 8> compact_frame(int w, int h);

// Half of value in whole pixels. The window computes in floating point and a control
// takes the nearest whole number, halves going to the even neighbour.
int half(long long value);

// Left (or top) that centres a window of length twips on a screen of screen_length
// twips.
int centred(long long screen_length, int length);

}  // namespace videobox::shape

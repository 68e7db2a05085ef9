#pragma once
// The main window's shape: the sizes it keeps to, the pieces of the frame painted
// around it and where it is centred. Window sizes are in twips, everything else in
// pixels.
#include <array>

#include "common/window_shape.h"
#include "platform/screen.h"

namespace videobox::shape {

using ::shape::FramePiece;
using ::shape::half;
using ::shape::kept_size;
using ::shape::largest;
using ::shape::paint_pieces;
using ::shape::Size;

// The smallest normal window and the smallest compact window.
inline constexpr Size normal_minimum{10950, 7000};
inline constexpr Size compact_minimum{4100, 3000};

// The frame of the normal window and of the compact window, w x h pixels inside.
std::array<FramePiece, 8> main_frame(int w, int h);
std::array<FramePiece, 8> compact_frame(int w, int h);

// Left (or top) that centres a window of length twips on a screen of screen_length
// twips.
int centred(long long screen_length, int length);

}  // namespace videobox::shape

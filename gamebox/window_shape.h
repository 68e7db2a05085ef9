#pragma once
// The main window's shape: the smallest size it keeps to and the pieces of the frame
// painted around it. Window sizes are in twips, everything else in pixels.
#include <array>

#include "common/window_shape.h"

namespace gamebox::shape {

using ::shape::FramePiece;
using ::shape::half;
using ::shape::kept_size;
using ::shape::largest;
using ::shape::paint_pieces;
using ::shape::Size;

inline constexpr Size minimum{11050, 7815};

// The frame of a window w x h pixels inside: the title band with its corners across
// the top, the edges down the sides, the bottom edge with its corners.
std::array<FramePiece, 8> main_frame(int w, int h);
// The settings dialog's frame, a title bar 30 pixels high, from the same strip.
std::array<FramePiece, 8> dialog_frame(int w, int h);

}  // namespace gamebox::shape

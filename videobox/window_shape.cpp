#include "videobox/window_shape.h"

namespace videobox::shape {

std::array<FramePiece, 8> main_frame(int w, int h) {
    return {{
        {0, 105, 35, h - 105, 0, 105, 35, 10},   // left edge
        {w - 35, 105, 35, h - 105, 45, 105, 35, 10},  // right edge
        {35, h - 5, w - 70, 5, 35, 115, 10, 5},   // bottom edge
        {0, h - 5, 35, 5, 0, 115, 35, 5},         // bottom-left corner
        {w - 35, h - 5, 35, 5, 45, 115, 35, 5},   // bottom-right corner
        {40, 0, w - 70, 105, 40, 0, 10, 105},     // top band
        {0, 0, 40, 105, 0, 0, 40, 105},           // top-left
        {w - 30, 0, 30, 105, 50, 0, 30, 105},     // top-right
    }};
}

std::array<FramePiece, 8> compact_frame(int w, int h) {
    return {{
        {0, 20, 7, h - 27, 0, 78, 7, 10},       // left edge
        {w - 7, 20, 7, h - 27, 73, 78, 7, 10},  // right edge
        {3, h - 7, w - 6, 7, 35, 110, 6, 7},    // bottom edge
        {0, h - 7, 3, 7, 0, 101, 3, 7},         // bottom-left
        {w - 7, h - 7, 7, 7, 73, 23, 7, 7},     // bottom-right
        {7, 0, w - 14, 20, 35, 0, 10, 20},      // top band
        {0, 0, 7, 20, 0, 0, 7, 20},             // top-left
        {w - 7, 0, 7, 20, 73, 0, 7, 20},        // top-right
    }};
}

int centred(long long screen_length, int length) { return half(screen_length - length); }

}  // namespace videobox::shape

#include "gamebox/window_shape.h"

namespace gamebox::shape {

std::array<FramePiece, 8> main_frame(int w, int h) {
    return {{
        {0, 96, 35, h - 96, 0, 96, 35, 7},         // left edge
        {w - 35, 96, 35, h - 96, 65, 96, 35, 7},   // right edge
        {35, h - 30, w - 70, 30, 35, 103, 30, 30}, // bottom edge
        {0, h - 30, 35, 30, 0, 103, 35, 30},       // bottom-left corner
        {w - 35, h - 30, 35, 30, 65, 103, 35, 30}, // bottom-right corner
        {70, 0, w - 80, 96, 70, 0, 20, 96},        // top band
        {0, 0, 70, 96, 0, 0, 70, 96},              // top-left
        {w - 10, 0, 10, 96, 90, 0, 10, 96},        // top-right
    }};
}

std::array<FramePiece, 8> dialog_frame(int w, int h) {
    return {{
        {0, 30, 35, h - 30, 0, 30, 35, 73},        // left edge
        {w - 35, 30, 35, h - 30, 65, 30, 35, 73},  // right edge
        {35, h - 30, w - 70, 30, 35, 103, 30, 30}, // bottom edge
        {0, h - 30, 35, 30, 0, 103, 35, 30},       // bottom-left corner
        {w - 35, h - 30, 35, 30, 65, 103, 35, 30}, // bottom-right corner
        {70, 0, w - 80, 30, 70, 0, 20, 30},        // title middle
        {0, 0, 70, 30, 0, 0, 70, 30},              // title left
        {w - 10, 0, 10, 30, 90, 0, 10, 30},        // title right
    }};
}

}  // namespace gamebox::shape

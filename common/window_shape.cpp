/*
 * Sizing and frame helpers shared by the main windows. Pixel lengths become twips for the size
 * limits, saved sizes are clamped, frame pieces are stretch-copied onto the window image, and
 * lengths are halved.
 */
#include "common/window_shape.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/forms/units.h"

namespace shape {
namespace {

int twips_of(int pixels) {
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(pixels) * forms::twips_per_pixel, 0, INT_MAX));
}

}  // namespace

Size largest(const Rect& work_area) { return {twips_of(work_area.width()), twips_of(work_area.height())}; }

Size kept_size(Size size, Size minimum, Size largest) {
    // std::max keeps the upper bound at least the minimum, as std::clamp requires; minimum 6000
    // and largest 4000 give 6000.
    return {std::clamp(size.width, minimum.width, std::max(minimum.width, largest.width)),
            std::clamp(size.height, minimum.height, std::max(minimum.height, largest.height))};
}

void paint_pieces(forms::Image& window, const forms::Image& frame, std::span<const FramePiece> pieces) {
    for (const FramePiece& p : pieces)
        forms::stretch_copy(window, p.dx, p.dy, p.dw, p.dh, frame, p.sx, p.sy, p.sw, p.sh);
}

int half(long long value) {
    // Clamping keeps an out-of-range half within int; 5 gives 2 and 7 gives 4.
    return static_cast<int>(std::clamp(std::nearbyint(static_cast<double>(value) / 2), double{INT_MIN}, double{INT_MAX}));
}

}  // namespace shape

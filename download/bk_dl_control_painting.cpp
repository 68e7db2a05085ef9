#include <algorithm>
#include <cmath>

#include "download/bk_dl_control.h"
#include "download/ole_color.h"

namespace {

void fill(forms::Image& image, int left, int top, int right, int bottom, forms::Pixel pixel) {
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, image.width);
    bottom = std::min(bottom, image.height);
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) image.at(x, y) = pixel;
}

}  // namespace

// The surface is painted whole: the border, the background inside it and the bar
// across the inside from its left edge.
void bkDLControl::Refresh() {
    surface = forms::Image(std::max(Width, 0), std::max(Height, 0), ole_color_pixel(back_color_));
    const int border = border_style_ == 1 ? 1 : 0;
    if (border != 0) {
        fill(surface, 0, 0, Width, Height, ole_color_pixel(color_window_frame));
        fill(surface, 1, 1, Width - 1, Height - 1, ole_color_pixel(back_color_));
    }
    if (!show_progress_ || progress_ <= 0) return;
    const int inside_width = Width - 2 * border;
    const auto bar_width = static_cast<int>(std::lround(static_cast<double>(inside_width) * progress_));
    fill(surface, border, border, border + std::min(bar_width, inside_width), Height - border, ole_color_pixel(fore_color_));
}

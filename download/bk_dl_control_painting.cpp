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

// The surface is painted whole: the background, the border, and the bar from the
// top-left corner across the control's width times the progress, its whole height.
void bkDLControl::Refresh() {
    surface = forms::Image(std::max(Width, 0), std::max(Height, 0), ole_color_pixel(back_color_));
    const int border = border_style_ == 1 ? 1 : 0;
    if (border != 0) {
        fill(surface, 0, 0, Width, Height, ole_color_pixel(color_window_frame));
        fill(surface, 1, 1, Width - 1, Height - 1, ole_color_pixel(back_color_));
    }
    if (!show_progress_ || progress_ <= 0) return;
    const auto bar_width = static_cast<int>(std::lround(static_cast<double>(Width) * progress_));
    fill(surface, 0, 0, bar_width, Height, ole_color_pixel(fore_color_));
}

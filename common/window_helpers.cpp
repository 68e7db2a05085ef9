/*
 * Supports frameless windows. install_size_limits replaces the form's size-limit handler with one
 * that answers from min_max_info. classify_edge maps a client point to a resize pointer and a
 * hit-test code. On each mouse event, EdgeResize uses that result to hand a press on an edge to
 * the window system, and takes capture back on release.
 */
#include "common/window_helpers.h"

#include <utility>

#include "platform/forms/units.h"

namespace {

// The system's hit-test codes of the window edges and corners.
constexpr int ht_left = 10, ht_right = 11, ht_top = 12, ht_top_left = 13, ht_top_right = 14, ht_bottom = 15,
              ht_bottom_left = 16, ht_bottom_right = 17;

}  // namespace

forms::MinMaxInfo min_max_info(const SizeLimits& limits) {
    forms::MinMaxInfo info;
    info.max_width = info.max_track_width = limits.max_width;
    info.max_height = info.max_track_height = limits.max_height;
    info.max_x = info.max_y = 0;
    info.min_track_width = limits.min_width;
    info.min_track_height = limits.min_height;
    return info;
}

std::function<void(forms::MinMaxInfo&)> install_size_limits(forms::Form& form, Screen& screen, SizeLimits limits) {
    const Rect bounds = screen.bounds();
    if (limits.max_width == 0) limits.max_width = bounds.width();
    if (limits.max_height == 0) limits.max_height = bounds.height();
    // limits is captured by value after zero maxima are filled from the screen bounds, so a later
    // change of screen size does not reach the installed handler.
    return std::exchange(form.GetMinMaxInfo, [limits](forms::MinMaxInfo& info) { info = min_max_info(limits); });
}

EdgeHit classify_edge(float x, float y, int width, int height, int edge) {
    const bool top = y <= edge;
    const bool bottom = y >= height - edge;
    // Right is tested before left, and top before bottom. So on a form narrower or shorter than
    // twice edge, the right or top side wins; with width 4 and edge 3, x 2 counts as right.
    if (x >= width - edge) {
        if (top) return {forms::Pointer::size_nesw, ht_top_right};
        if (bottom) return {forms::Pointer::size_nwse, ht_bottom_right};
        return {forms::Pointer::size_we, ht_right};
    }
    if (x <= edge) {
        if (top) return {forms::Pointer::size_nwse, ht_top_left};
        if (bottom) return {forms::Pointer::size_nesw, ht_bottom_left};
        return {forms::Pointer::size_we, ht_left};
    }
    if (top) return {forms::Pointer::size_ns, ht_top};
    if (bottom) return {forms::Pointer::size_ns, ht_bottom};
    return {};
}

void EdgeResize::mouse(EdgeMouse mode, float x, float y, bool caption_drag) {
    form_.MousePointer = forms::Pointer::normal;
    if (mode == EdgeMouse::release) {
        // A release during a caption drag leaves resizing_ set and capture untouched.
        if (resizing_ && !caption_drag) {
            resizing_ = false;
            windows_.set_capture(form_);
        }
        return;
    }
    const EdgeHit hit = classify_edge(x, y, forms::to_pixels(form_.Width), forms::to_pixels(form_.Height), edge_);
    form_.MousePointer = hit.pointer;
    if (mode == EdgeMouse::press && hit.hit_test != 0) {
        resizing_ = true;
        // The form's capture is dropped before the window system takes over the drag; the matching
        // release sets capture back on the form.
        windows_.release_capture();
        windows_.begin_resize(form_, hit.hit_test);
    }
}

void round_corners(forms::Form& form, WindowSystem& windows) {
    windows.set_round_region(form, forms::to_pixels(form.Width) + 1, forms::to_pixels(form.Height) + 1, 4, 4);
}

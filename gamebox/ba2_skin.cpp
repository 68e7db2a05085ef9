// The settings dialog's look and feel, from the main window's skin pictures: its frame,
// its close button's faces, its round corners, and dragging by its background.
#include "common/window_helpers.h"
#include "gamebox/ba1.h"
#include "gamebox/ba2.h"
#include "gamebox/game_box.h"
#include "gamebox/window_shape.h"
#include "platform/forms/units.h"

namespace gamebox {
namespace {

constexpr int frame_strip = 0, close_normal_strip = 1, close_hover_strip = 2;
constexpr int close_x = 93, close_y = 0, close_width = 33, close_height = 19;

}  // namespace

void BA2::paint() {
    const int width = forms::to_pixels(Width), height = forms::to_pixels(Height);
    surface = forms::Image(width, height);
    // The dialog opens from the main window's menu, so the main window is there; once the
    // program has ended there is no skin to paint with.
    if (BA1* window = app_.existing_main_window())
        shape::paint_pieces(surface, window->ppt[frame_strip]->surface, shape::dialog_frame(width, height));
    round_corners(*this, platform_.windows);
}

void BA2::paint_close(bool hover) {
    BA1* window = app_.existing_main_window();
    if (!window) return;
    guan.fit_surface();
    forms::block_copy(guan.surface, 0, 0, close_width, close_height,
                      window->ppt[hover ? close_hover_strip : close_normal_strip]->surface, close_x, close_y);
    guan.Refresh();
}

void BA2::guan_MouseMove(const forms::MouseEvent& e) {
    const bool inside = within(guan, e);
    paint_close(inside);
    if (inside) platform_.windows.set_capture(guan);
    else platform_.windows.release_capture();
}

void BA2::Form_MouseMove(const forms::MouseEvent& e) {
    if (!left_button(e)) return;
    platform_.windows.release_capture();
    platform_.windows.begin_move(*this);
}

}  // namespace gamebox

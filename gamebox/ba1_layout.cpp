// The window's layout: every control placed in pixels from the window's size at each
// resize. What the chrome shows is painted by the skin.
#include "common/window_shape.h"
#include "gamebox/ba1.h"
#include "gamebox/texts.h"

namespace gamebox {
namespace {

using shape::half;

constexpr int side_panel_width = 168;
constexpr int toolbar_height = 25;

void place(forms::Control& control, int left, int top, int width, int height) {
    control.Left = left;
    control.Top = top;
    control.Width = width;
    control.Height = height;
}

void move(forms::Control& control, int left, int top) {
    control.Left = left;
    control.Top = top;
}

}  // namespace

void BA1::game_panel_layout() {
    const int w = zz[1]->Width, h = zz[1]->Height;
    if (c_z[7]->ToolTipText.find(texts::tip_hide_side) != std::string::npos) {
        Pic2.Visible = true;
        place(Pic2, w - side_panel_width, toolbar_height, side_panel_width, h - toolbar_height);
        place(Pic1, 0, toolbar_height, w - side_panel_width - 4, h - toolbar_height);
    } else {
        Pic2.Visible = false;
        place(Pic1, 0, toolbar_height, w, h - toolbar_height);
    }
    move(tingzhi, half(Pic1.Width - tingzhi.Width), half(Pic1.Height - tingzhi.Height));
    // The panes' own borders stay hidden outside their holders' edges.
    place(Web2, -4, -4, Pic1.Width + 6, Pic1.Height + 6);
    place(Webr, -1, -2, Pic2.Width + 3, Pic2.Height + 3);
    place(*c_z[7], w - 35, 7, 26, 26);
}

}  // namespace gamebox

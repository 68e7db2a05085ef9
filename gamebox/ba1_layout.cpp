// The window's layout: every control placed in pixels from the window's size at each
// resize, in the normal window and in the full panel, where the game fills the
// maximised window. What the chrome shows is painted by the skin.
#include "common/control_placement.h"
#include "gamebox/ba1.h"
#include "gamebox/tab_caption.h"
#include "gamebox/texts.h"
#include "gamebox/window_shape.h"
#include "platform/forms/units.h"

namespace gamebox {
namespace {

using shape::half;

constexpr int side_panel_width = 168;
constexpr int toolbar_height = 25;
constexpr int list_tab_column = 168;

// Caption buttons from the close button leftwards: each this far left of the one before.
struct CaptionButton {
    int index, step, width;
};
constexpr CaptionButton caption_row[] = {{1, 24, 24}, {0, 24, 24}, {5, 24, 24}, {4, 22, 21}};

constexpr int tab_order[] = {6, 7, 8, 9, 3};

}  // namespace

int BA1::inner_width() const { return forms::to_pixels(Width); }
int BA1::inner_height() const { return forms::to_pixels(Height); }

bool BA1::keep_size() {
    const shape::Size kept = shape::kept_size({Width, Height}, shape::minimum, shape::largest(work_area));
    if (kept == shape::Size{Width, Height}) return false;
    set_size(kept.width, kept.height);
    return true;
}

void BA1::Form_Resize() {
    if (window_state() == forms::WindowState::minimized) return;
    if (full_panel == 1) {
        full_panel_layout();
        return;
    }
    if (window_state() != forms::WindowState::maximized && keep_size()) return;
    paint_frame();
    window_layout();
}

void BA1::window_layout() {
    const int W = inner_width(), H = inner_height();
    int left = W - 38;
    npc[2]->Move(left, 2, 33, 19);
    for (const CaptionButton& b : caption_row) npc[b.index]->Move(left -= b.step, 2, b.width, 19);
    left = 10;
    for (const int tab : tab_order) {
        npc[tab]->Move(left, 27, 65, 57);
        left += 77;
    }

    zzer.Move(4, 88, W - 8, H - 115);
    for (auto& panel : zz) panel->Move(4, 88, W - 8, H - 115);
    move(P2, half(zzer.Width - P2.Width), half(zzer.Height - P2.Height));
    move(webe, half(zzer.Width - webe.Width), P2.Top + P2.Height + 10);
    fill(Web1, *zz[0]);
    fill(Web4, *zz[3]);
    fill(Web5, *zz[4]);
    for (int i = 0; i <= 6; ++i) c_z[i]->Move(30 + 55 * i, 7, 45, 25);
    game_panel_layout();
    list_panel_layout();

    move(ni_name, 26, 7);
    ad_pic.Move(W - 290, 26, 250, 60);
    fill(adweb, ad_pic);
    move(renj, 20, H - 20);
}

void BA1::game_panel_layout() {
    const int w = zz[1]->Width, h = zz[1]->Height;
    if (c_z[7]->ToolTipText.find(texts::tip_hide_side) != std::string::npos) {
        Pic2.Visible = true;
        Pic2.Move(w - side_panel_width, toolbar_height, side_panel_width, h - toolbar_height);
        Pic1.Move(0, toolbar_height, w - side_panel_width - 4, h - toolbar_height);
    } else {
        Pic2.Visible = false;
        Pic1.Move(0, toolbar_height, w, h - toolbar_height);
    }
    move(tingzhi, half(Pic1.Width - tingzhi.Width), half(Pic1.Height - tingzhi.Height));
    // The panes' own borders stay hidden outside their holders' edges.
    Web2.Move(-4, -4, Pic1.Width + 6, Pic1.Height + 6);
    Webr.Move(-1, -2, Pic2.Width + 3, Pic2.Height + 3);
    c_z[7]->Move(w - 35, 7, 26, 26);
}

void BA1::list_panel_layout() {
    const int w = zz[2]->Width, h = zz[2]->Height;
    pic4.Move(0, 0, w, 25);
    move(lcname, list_tab_column, 7);
    move(shan_name, inner_width() - shan_name.Width - 40, 7);
    // The list tabs stand in a column left of the list page, the page beside them.
    Pic3.Move(0, 25, list_tab_column, h - 25);
    Web3.Move(list_tab_column, 25, w - list_tab_column, h - 25);
    const std::string_view designed[] = {texts::tab_recent, texts::tab_favourite, texts::tab_downloaded};
    for (int k = 0; k < static_cast<int>(lc.size()); ++k) {
        lc[k]->Caption = with_line_breaks(designed[k]);
        lc[k]->Move(0, 33 * k, list_tab_column, 32);
    }
}

void BA1::full_panel_layout() {
    // The resize that maximising raises lays the panel out as well.
    if (window_state() != forms::WindowState::maximized) set_window_state(forms::WindowState::maximized);
    paint_frame();
    window_layout();
    forms::Picture& panel = *zz[1];
    panel.Move(4, 28, inner_width() - 8, inner_height() - 32);
    picg.Visible = true;
    picg.Move(0, 0, panel.Width, 25);
    c_z[8]->Move(picg.Width - 80, 3, 55, 20);
    Pic2.Visible = false;
    Pic1.Move(0, 25, panel.Width, panel.Height - 25);
    move(tingzhi, half(Pic1.Width - tingzhi.Width), half(Pic1.Height - tingzhi.Height));
    Web2.Move(-4, -4, Pic1.Width + 6, Pic1.Height + 6);
    paint_caption_button(1, false);
}

}  // namespace gamebox

// The window's layout: every control placed in pixels from the window's size at each
// resize, in the normal window and in the compact one that shows only the player,
// with the smallest size each keeps to. What the chrome shows is painted by the skin.
#include "common/control_placement.h"
#include "common/track_share.h"
#include "platform/forms/units.h"
#include "videobox/ba1.h"
#include "videobox/texts.h"

namespace videobox {
namespace {

using shape::half;

// Title-bar buttons from right to left after the close button: each this far left of
// the one before it.
struct TitleButton {
    int index, step, width;
};
constexpr TitleButton title_row[] = {{1, 30, 30}, {0, 30, 30}, {5, 30, 30}, {3, 26, 24}, {15, 26, 24}, {4, 26, 24}};

constexpr int main_tab_order[] = {8, 9, 13, 14, 7, 17};

// Player buttons along the control bar, each placed from the Left of the button named
// in from: rightwards from the stop button, leftwards from the side-bar button.
struct BarButton {
    int index, from, offset, top, width, height;
};
constexpr BarButton chained_bar_buttons[] = {
    {5, 1, 30, 3, 25, 25}, {0, 5, 35, 1, 50, 30}, {7, 0, 60, 3, 25, 25}, {2, 7, 30, 3, 25, 25},
    {3, 8, -26, 3, 25, 25}, {4, 3, -26, 3, 25, 25}, {6, 4, -26, 3, 25, 25},
};

}  // namespace

int BA1::inner_width() const { return forms::to_pixels(Width); }
int BA1::inner_height() const { return forms::to_pixels(Height); }

bool BA1::keep_size(shape::Size minimum) {
    const shape::Size kept = shape::kept_size({Width, Height}, minimum, shape::largest(work_area));
    if (kept == shape::Size{Width, Height}) return false;
    set_size(kept.width, kept.height);
    return true;
}

void BA1::Form_Resize() {
    if (window_state() == forms::WindowState::minimized) return;
    if (compact_mode == 1) {
        compact_layout();
        return;
    }
    if (window_state() != forms::WindowState::maximized && keep_size(shape::normal_minimum)) return;
    paint_frame();
    pane_layout();
    side_bar_handle_layout();
    side_bar_layout();

    ad_pic.Move(inner_width() - 254, 28, 234, 56);
    fill(adweb, ad_pic);
    bo_foot.Move(0, zz.Height - 31, zz.Width, 31);
    paint_control_bar();
    move(ni_name, 25, 8);
    shan.Move(0, l2.Height - 20, l2.Width, 20);
    move(qk, shan.Width - 80, 6);
    Line1.X2 = shan.Width;
    qvod_Resize();
}

void BA1::pane_layout() {
    const int W = inner_width(), H = inner_height();
    int left = W - 48;
    npc[2]->Move(left, 1, 42, 21);
    for (const TitleButton& b : title_row) npc[b.index]->Move(left -= b.step, 1, b.width, 21);
    left = 15;
    for (const int tab : main_tab_order) {
        npc[tab]->Move(left, 28, 68, 56);
        left += 70;
    }

    zz.Move(5, 90, W - 10, H - 95);
    zzp.Move(5, 90, zz.Width, zz.Height);
    Pic1.Move(0, 0, zzp.Width, zzp.Height);
    wait.Move(0, 0, Pic1.Width, Pic1.Height);
    move(jia, half(wait.Width - jia.Width), half(zzp.Height - jia.Height) - 20);
    move(webe, jia.Left, jia.Top + jia.Height + 6);
    fill(Web1, Pic1);
    for (forms::Picture* panel : {&ying, &yingyong, &zx}) panel->Move(5, 90, zzp.Width, zzp.Height);
    for (forms::WebPane* pane : {&Web9, &Web10, &Web11}) fill(*pane, ying);
}

void BA1::side_bar_handle_layout() {
    forms::Picture& handle = *npc[6];
    handle.Width = 3;
    handle.Height = 40;
    l2.Move(zz.Width - 160, 0, 160, zz.Height - 31);
    const bool side_bar_shown = handle.ToolTipText == texts::tip_close_side;
    handle.Left = side_bar_shown ? zz.Width - 160 : zz.Width - 4;
    L1.Move(0, 0, handle.Left, l2.Height);
    paint_handle(side_bar_shown ? 0 : 3);
    handle.Move(handle.Left, half(zz.Height - 31), 3, 40);
    Pic2.Move(0, 0, L1.Width, L1.Height);
    fill(Web2, Pic2);
}

void BA1::side_bar_layout() {
    forms::Picture& header = *npc[10];
    header.Move(0, 0, 160, 25);
    l2.Move(zz.Width - 160, 0, 160, zz.Height - 31);
    npc[11]->Move(8, 5, 43, 20);
    npc[12]->Move(59, 5, 43, 20);
    npc[16]->Move(110, 5, 43, 20);
    Pic3.Move(0, header.Top + header.Height, l2.Width, l2.Height - header.Height - shan.Height);
    Pic4.Move(0, Pic3.Top, Pic3.Width, Pic3.Height);
    Pic5.Move(0, Pic3.Top, Pic3.Width, Pic3.Height);
    fill(Web3, Pic3);
    fill(Web4, Pic5);
    fill(Web5, Pic5);
}

void BA1::qvod_Resize() {
    if (window_state() == forms::WindowState::minimized) return;
    qvod.Move(0, 0, Pic2.Width, Pic2.Height);
    gunt.Move(0, qvod.Height - gunt.Height, qvod.Width, gunt.Height);
    bo_zt.Move(0, gunt.Top - bo_zt.Height, qvod.Width, bo_zt.Height);
    QvodC.Move(0, 0, qvod.Width, bo_zt.Top);
    bo_ad.Move(0, 0, QvodC.Width, QvodC.Height);

    qvodx.Move(0, 0, QvodC.Width, 28);
    move(adp, half(bo_ad.Width - adp.Width), half(bo_ad.Height - adp.Height));
    ad_huan.Move(half(bo_ad.Width - 450), half(bo_ad.Height - 260), 450, 260);
    fill(Web7, ad_huan);
    move(next_s, adp.Left, adp.Top + adp.Height + 10);

    // The compact window has no room for a status text that grows with its text.
    if (compact_mode == 1) {
        zhun.AutoSize = false;
        zhun.Move(13, 3, 120, zhun.Height);
    } else {
        zhun.AutoSize = true;
        zhun.fit();
        move(zhun, 13, 3);
    }
    move(times, qvod.Width - times.Width - 13, 3);
    move(huan, 0, 0);

    bo_but[1]->Move(half(bo_foot.Width) - 150, 3, 25, 25);
    bo_but[8]->Move(inner_width() - 47, 3, 25, 25);
    for (const BarButton& b : chained_bar_buttons)
        bo_but[b.index]->Move(bo_but[b.from]->Left + b.offset, b.top, b.width, b.height);
    yin.Move(bo_but[2]->Left + 26, 3, 80, 24);
    // The player reports its volume; the knob stays on its track whatever it says.
    bo_v.Left = track_share(yin.Width - bo_v.Width, QvodC.player().volume(), 100);
    bo_name.Move(20, 10, 220, bo_name.Height);
}

void BA1::compact_layout() {
    if (keep_size(shape::compact_minimum)) return;
    paint_compact_frame();
    const int W = inner_width(), H = inner_height();
    move(jbi, W - jbi.Width - 13, 0);
    if (!bo_name.Caption.empty()) ni_name.Caption = bo_name.Caption;
    ni_bo1.Caption = ni_name.Caption;
    // A title too long for the room left of `jbi` wraps at that width instead of
    // running under it.
    if (ni_name.Width > jbi.Left - 50) {
        ni_bo1.AutoSize = false;
        ni_bo1.WordWrap = true;
        ni_bo1.Width = jbi.Left - 50;
    } else {
        ni_bo1.AutoSize = true;
        ni_bo1.WordWrap = false;
        ni_bo1.fit();
    }
    move(ni_bo1, 13, 5);
    zz.Move(2, 20, W - 4, H - 23);
    L1.Move(0, 0, zz.Width, zz.Height);
    Pic2.Move(0, 0, L1.Width, L1.Height);
    // The web player's top 20 pixels stay hidden under the title band.
    Web2.Move(-2, -20, Pic2.Width + 4, Pic2.Height + 20);
    qvod_Resize();
}

}  // namespace videobox

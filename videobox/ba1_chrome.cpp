// The window's own chrome: title-bar buttons, compact mode, dragging, border resizing
// and hover feedback with the tooltip panel.
#include <algorithm>

#include "common/number_text.h"
#include "platform/forms/units.h"
#include "platform/profile.h"
#include "videobox/ba1.h"
#include "videobox/texts.h"

namespace videobox {
namespace {

// Fore colour of `jbi` and `qk` under the mouse.
constexpr std::uint32_t hover_color = 128;

// The border band in which a press resizes the window.
constexpr int border = videobox_edge_width;

// The compact window's size when it opens (twips).
constexpr int compact_width = 5800, compact_height = 4800;

// Indices into `npc` whose hover also shows the panel around `bo_tip`. Other title-bar buttons,
// such as 6, can still get a hover frame from `npc_hover_frame` but show no panel.
constexpr int title_buttons_with_tip[] = {0, 1, 2, 3, 4, 5, 15};

bool shows_tip(int npc_index) {
    return std::ranges::find(title_buttons_with_tip, npc_index) != std::end(title_buttons_with_tip);
}

// Inside the border band of a window w x h pixels inside.
bool inner(const forms::MouseEvent& e, int w, int h) {
    // All four comparisons are strict, so a point exactly `border` pixels from an edge counts as
    // being in the band. For w = 800, x must lie strictly between border and 800 - border.
    return border < e.x && e.x < w - border && border < e.y && e.y < h - border;
}

}  // namespace

// `edge_resize_` is emplaced first because every mouse handler below dereferences it. Each
// button's lambda captures its own `i`, so one handler can serve the whole array.
void BA1::connect_chrome() {
    edge_resize_.emplace(*this, platform_.windows, border);
    Resize = [this] { Form_Resize(); };
    MouseMove = [this](const forms::MouseEvent& e) { Form_MouseMove(e); };
    MouseDown = [this](const forms::MouseEvent& e) { Form_MouseDown(e); };
    MouseUp = [this](const forms::MouseEvent& e) { Form_MouseUp(e); };
    // A double click toggles maximize only in the normal window. In compact mode it does nothing.
    DblClick = [this] {
        if (compact_mode == 0) npc_Click(1);
    };
    for (int i = 0; i < static_cast<int>(npc.size()); ++i)
        npc[i]->MouseMove = [this, i](const forms::MouseEvent& e) { npc_MouseMove(i, e); };
    for (int i = 0; i < static_cast<int>(bo_but.size()); ++i)
        bo_but[i]->MouseMove = [this, i](const forms::MouseEvent& e) { bo_but_MouseMove(i, e); };

    jbi.Click = [this] { jbi_Click(); };
    // The hover colour set here is put back by `bo_ad`, `bo_foot`, `shan` and `Form_MouseMove`,
    // each of which restores `jbi_color` and/or `qk_color` when the mouse moves onto it.
    jbi.MouseMove = [this](const forms::MouseEvent&) {
        MousePointer = forms::Pointer::normal;
        jbi.ForeColor = hover_color;
    };
    qk.MouseMove = [this](const forms::MouseEvent&) {
        MousePointer = forms::Pointer::normal;
        qk.ForeColor = hover_color;
    };
    // `bo_ad` restores only `jbi`'s colour, `shan` restores only `qk`'s, and `bo_foot` restores
    // both.
    bo_ad.MouseMove = [this](const forms::MouseEvent&) {
        MousePointer = forms::Pointer::normal;
        jbi.ForeColor = jbi_color;
    };
    bo_foot.MouseMove = [this](const forms::MouseEvent&) {
        MousePointer = forms::Pointer::normal;
        jbi.ForeColor = jbi_color;
        qk.ForeColor = qk_color;
    };
    shan.MouseMove = [this](const forms::MouseEvent&) {
        MousePointer = forms::Pointer::normal;
        qk.ForeColor = qk_color;
    };
    // These pictures only reset the pointer and leave both hover colours alone.
    for (forms::Picture* picture : {&qvodx, &bo_zt, &zz})
        picture->MouseMove = [this](const forms::MouseEvent&) { MousePointer = forms::Pointer::normal; };
}

// Returns true for the indices handled here (0 to 6, 10 and 15) and false otherwise. Index 10 is
// consumed without doing anything.
bool BA1::title_bar_click(int index) {
    switch (index) {
        case 0:
            set_window_state(forms::WindowState::minimized);
            copy_frame(*npc[0], 1, 78, 30, 21);
            return true;
        case 1: toggle_maximized(); return true;
        case 2:
            // The frame is copied before `close_Click`, which may hide the window or quit.
            copy_frame(*npc[2], 1, 138, 42, 21);
            close_Click();
            return true;
        case 3:
            copy_frame(*npc[3], 1, 24, 24, 21);
            popup_under(tip_.pifu, *npc[3]);
            return true;
        case 4: toggle_topmost(); return true;
        case 5:
            copy_frame(*npc[5], 1, 48, 30, 21);
            popup_under(tip_.r_m, *npc[5]);
            return true;
        case 6: toggle_side_bar(); return true;
        case 10: return true;
        case 15: enter_compact(); return true;
    }
    return false;
}

void BA1::toggle_maximized() {
    if (window_state() == forms::WindowState::maximized) {
        set_window_state(forms::WindowState::normal);
        npc[1]->ToolTipText = texts::tip_maximize;
        copy_frame(*npc[1], 1, 108, 30, 21);
    } else {
        set_window_state(forms::WindowState::maximized);
        npc[1]->ToolTipText = texts::tip_restore;
        copy_frame(*npc[1], 5, 0, 30, 21);
    }
}

void BA1::toggle_topmost() {
    // The tooltip doubles as the pin state. `tip_top` showing means the window is not pinned yet,
    // so this branch pins it.
    if (npc[4]->ToolTipText == texts::tip_top) {
        npc[4]->ToolTipText = texts::tip_untop;
        zhi_d(1);
    } else {
        npc[4]->ToolTipText = texts::tip_top;
        zhi_d(0);
    }
    // The frame is chosen from the tooltip just set: x 0 when now unpinned, 48 when pinned.
    copy_frame(*npc[4], 6, npc[4]->ToolTipText == texts::tip_top ? 0 : 48, 24, 21);
}

void BA1::toggle_side_bar() {
    // `npc[6]` and `bo_but[8]` get the same tip, so both stay in step. The tip must be set before
    // `side_bar_handle_layout`, which reads it to place the handle.
    const bool shown = npc[6]->ToolTipText == texts::tip_close_side;
    const std::string_view tip = shown ? texts::tip_show_side : texts::tip_close_side;
    npc[6]->ToolTipText = bo_but[8]->ToolTipText = tip;
    l2.Visible = !shown;
    side_bar_handle_layout();
    qvod_Resize();
}

void BA1::popup_under(forms::MenuItem& menu, const forms::Picture& button) {
    // The menu opens 15 px left of the button and 20 px below its top.
    popup_tip_menu(menu, button.Left - 15, button.Top + 20);
}

void BA1::zhi_d(int on) {
    // Only `on == 1` pins the window; any other value unpins it.
    platform_.windows.set_topmost(*this, on == 1);
    TopMost = on == 1;
}

void BA1::enter_compact() {
    // Compact mode is entered only while `current_main_tab` is at most 9.
    if (current_main_tab > 9) return;
    npc_Click(9);
    set_window_state(forms::WindowState::normal);
    zhi_d(1);

    // `compact_mode` is set before `set_size`, so the resize that follows goes to `compact_layout`
    // in `Form_Resize`.
    compact_mode = 1;
    for (forms::Control* control : std::initializer_list<forms::Control*>{&bo_name, &ni_name, &ad_pic, &l2, &bo_foot})
        control->Visible = false;
    for (auto& button : npc) button->Visible = false;
    ni_bo1.Visible = jbi.Visible = true;
    set_size(compact_width, compact_height);
    copy_frame(*npc[15], 1, 0, 24, 24);
}

// `compact_mode` is cleared first so the resize below lays out the normal window.
void BA1::jbi_Click() {
    compact_mode = 0;
    // `enter_compact` pinned the window without changing the tooltip. If the tooltip still reads
    // `tip_top`, the user had not pinned it, so the pin is undone; a user's own pin stays.
    if (npc[4]->ToolTipText == texts::tip_top) zhi_d(0);
    ni_name.Caption = texts::window_title;
    bo_name.Visible = ni_name.Visible = true;
    // `ad_pic` is shown again only when `adweb_error` is not 1.
    if (adweb_error != 1) ad_pic.Visible = true;
    ni_bo1.Visible = jbi.Visible = false;
    l2.Visible = npc[6]->ToolTipText == texts::tip_close_side;
    for (auto& button : npc) button->Visible = true;
    bo_foot.Visible = true;

    // These settings hold the last normal size that `Form_MouseDown` wrote.
    const int width = text_to_int(read_setting("h_w"));
    const int height = text_to_int(read_setting("h_h"));
    // This must be compared before `set_size` changes `Width` and `Height`.
    const bool resized = width != Width || height != Height;
    set_size(width, height);
    // A saved size equal to the compact window's raises no resize, yet the window needs
    // its normal layout back.
    if (!resized) Form_Resize();
    const Rect screen = platform_.screen.bounds();
    // The screen size is converted to twips in `long long` so the product cannot overflow `int`.
    // The window is then centred in both directions.
    Move(shape::centred(static_cast<long long>(screen.width()) * forms::twips_per_pixel, Width),
         shape::centred(static_cast<long long>(screen.height()) * forms::twips_per_pixel, Height), Width, Height);
}

void BA1::Form_MouseMove(const forms::MouseEvent& e) {
    jbi.ForeColor = jbi_color;
    qk.ForeColor = qk_color;
    const int W = inner_width(), H = inner_height();
    // While a control holds capture, coordinates can fall beyond the window. These count as
    // outside.
    const bool outside = e.x < 0 || e.y < 0 || e.x > W || e.y > H;
    // The interior, outside points and any left-button move all end here with caption dragging
    // armed. Only a plain move inside the border band reaches `edge_resize_`.
    if (inner(e, W, H) || outside || left_button(e)) {
        MousePointer = forms::Pointer::normal;
        caption_drag = true;
        // A move is started only when not maximized, with the left button down, below the top band
        // and clear of both side bands.
        if (window_state() != forms::WindowState::maximized && left_button(e) && e.y > border && border < e.x &&
            e.x < W - border) {
            // Capture is released before the platform move begins.
            platform_.windows.release_capture();
            platform_.windows.begin_move(*this);
        }
        return;
    }
    edge_resize_->mouse(EdgeMouse::move, e.x, e.y, caption_drag);
    caption_drag = false;
}

void BA1::Form_MouseDown(const forms::MouseEvent& e) {
    // Maximized windows are not resized from the border, and presses in the interior are ignored.
    if (window_state() == forms::WindowState::maximized) return;
    if (inner(e, inner_width(), inner_height())) return;
    edge_resize_->mouse(EdgeMouse::press, e.x, e.y, caption_drag);
    caption_drag = false;
    // The compact window's size is no size to come back to.
    if (compact_mode != 0) return;
    // The size is saved at the press, before the border drag changes it. `jbi_Click` restores the
    // window to this size.
    profile::write_string("S_q", "h_w", std::to_string(Width), config_path);
    profile::write_string("S_q", "h_h", std::to_string(Height), config_path);
}

void BA1::Form_MouseUp(const forms::MouseEvent& e) {
    edge_resize_->mouse(EdgeMouse::release, e.x, e.y, caption_drag);
    caption_drag = false;
}

// When `frame` is empty, no frame is copied but the button is still refreshed.
void BA1::hover(forms::Picture& button, bool inside, std::optional<StripBlock> frame) {
    MousePointer = forms::Pointer::normal;
    if (frame) copy_frame(button, frame->strip, frame->x, frame->width, frame->height);
    button.Refresh();
    if (inside) {
        // Holding capture keeps move events coming to the button, so leaving it arrives as a move
        // with `inside` false.
        platform_.windows.set_capture(button);
        return;
    }
    platform_.windows.release_capture();
    p1.Visible = false;
}

void BA1::npc_MouseMove(int index, const forms::MouseEvent& e) {
    forms::Picture& button = *npc[index];
    const bool inside = within(button, e);
    const bool maximized = window_state() == forms::WindowState::maximized;
    const auto frame = npc_hover_frame(index, inside, maximized, button.ToolTipText);
    // Buttons for which `npc_hover_frame` returns nothing get no hover handling at all, not even
    // capture.
    if (!frame) return;
    hover(button, inside, frame);
    if (!inside || !shows_tip(index)) return;
    bo_tip.Caption = button.ToolTipText;
    // Example: a button at Left 700, Top 1, Height 21 with `bo_tip` 60 wide gives a panel at (695,
    // 25) that is 65 wide.
    bo_tip.Left = bo_tip.Top = 2;
    p1.Left = button.Left - 5;
    p1.Top = button.Top + button.Height + 3;
    p1.Width = bo_tip.Width + 5;
    p1.Height = bo_tip.Height + 5;
    p1.Visible = true;
}

void BA1::bo_but_MouseMove(int index, const forms::MouseEvent& e) {
    forms::Picture& button = *bo_but[index];
    const bool inside = within(button, e);
    hover(button, inside, bo_but_hover_frame(index, inside, button.ToolTipText));
    if (!inside) return;
    bo_tip.Caption = button.ToolTipText;
    bo_tip.Left = bo_tip.Top = 3;
    p1.Width = bo_tip.Width + 6;
    p1.Height = bo_tip.Height + 6;
    // Centred under the button with the width the panel has now, not the last tip's.
    p1.Left = shape::half(2LL * button.Left + button.Width - p1.Width);
    // The panel sits 64 px above the bottom of the window, whatever button is hovered.
    p1.Top = inner_height() - 64;
    p1.Visible = true;
}

}  // namespace videobox

// The window's own chrome: caption buttons and tabs, the full panel, top-most, the
// close button, dragging, border resizing and hover feedback with the tooltip panel.
#include <algorithm>

#include "common/close_action.h"
#include "gamebox/ba1.h"
#include "gamebox/texts.h"
#include "platform/profile.h"

namespace gamebox {
namespace {

// The border band in which a press resizes the window.
constexpr int border = gamebox_edge_width;

// Only these caption buttons show the tooltip panel `P1` under the pointer; the tabs never do.
constexpr int caption_buttons_with_tip[] = {0, 1, 2, 4, 5};

// Tabs are index 3 and 6 to 9; every other index of `npc` is a caption button.
bool is_tab(int index) { return index == 3 || (index >= 6 && index <= 9); }

}  // namespace

void BA1::connect_chrome() {
    // The edge resizer is made first because the three mouse handlers below dereference
    // `edge_resize_`, so this must run before any mouse event reaches the window.
    edge_resize_.emplace(*this, platform_.windows, border);
    Resize = [this] { Form_Resize(); };
    MouseMove = [this](const forms::MouseEvent& e) { Form_MouseMove(e); };
    MouseDown = [this](const forms::MouseEvent& e) { Form_MouseDown(e); };
    MouseUp = [this](const forms::MouseEvent& e) { Form_MouseUp(e); };
    // A double click on the window leaves the full panel if it is on, and otherwise maximises or
    // restores like caption button 1.
    DblClick = [this] {
        if (full_panel == 1) quit_quan_Click();
        else npc_Click(1);
    };
    for (int i = 0; i < static_cast<int>(npc.size()); ++i) {
        npc[i]->Click = [this, i] { npc_Click(i); };
        npc[i]->MouseMove = [this, i](const forms::MouseEvent& e) { npc_MouseMove(i, e); };
    }
    for (int i = 0; i < static_cast<int>(c_z.size()); ++i)
        c_z[i]->MouseMove = [this, i](const forms::MouseEvent& e) { c_z_MouseMove(i, e); };
    // Over the list tabs and these strips the pointer is set back to the plain arrow.
    auto arrow = [this](const forms::MouseEvent&) { MousePointer = forms::Pointer::normal; };
    for (auto& tab : lc) tab->MouseMove = arrow;
    for (forms::Picture* picture : {&Pic3, &pic4, &picg, &Picd}) picture->MouseMove = arrow;
}

void BA1::npc_Click(int index) {
    // The tooltip panel is hidden first, so no button's tip stays on screen after a click.
    P1.Visible = false;
    switch (index) {
        case 0:
            set_window_state(forms::WindowState::minimized);
            paint_caption_button(0, false);
            return;
        case 1:
            if (full_panel == 1) quit_quan_Click();
            else toggle_maximized();
            return;
        case 2:
            paint_caption_button(2, false);
            close_Click();
            return;
        case 4: toggle_topmost(); return;
        case 5:
            paint_caption_button(5, false);
            menus_.Load();
            platform_.windows.popup(*this, menus_.r_m, npc[5]->Left - 17, npc[5]->Top + 23);
            return;
    }
    // Indexes not handled by the switch reach here; only tab indexes switch panels, and any other
    // index does nothing.
    if (is_tab(index)) tab_switcher(index);
}

void BA1::toggle_maximized() {
    const bool maximized = window_state() == forms::WindowState::maximized;
    set_window_state(maximized ? forms::WindowState::normal : forms::WindowState::maximized);
    // The tooltip names the next action, so leaving the maximised state sets it to the maximise
    // tip.
    npc[1]->ToolTipText = maximized ? texts::tip_maximize : texts::tip_restore;
    paint_caption_button(1, false);
}

void BA1::toggle_topmost() {
    // The tooltip holds the state: while it reads `tip_top` the window is not top-most, so this
    // click turns top-most on and swaps the tip to `tip_untop`.
    const bool on = npc[4]->ToolTipText == texts::tip_top;
    npc[4]->ToolTipText = on ? texts::tip_untop : texts::tip_top;
    zhi_d(on ? 1 : 0);
    paint_caption_button(4, false);
}

void BA1::zhi_d(int d_i) {
    // The platform call and the `TopMost` property are set together so they agree.
    platform_.windows.set_topmost(*this, d_i == 1);
    TopMost = d_i == 1;
}

void BA1::close_Click() {
    if (close_action(config_path, platform_.dialogs, texts::close_question, texts::message_title) == CloseAction::hide)
        Hide();
    else ttt_v();
}

void BA1::enter_full_panel() {
    paint_normal(6);
    // `full_panel` is set before the layout so that the resize raised by maximising takes the full
    // panel path in `Form_Resize`.
    full_panel = 1;
    Picd.Visible = false;
    ad_pic.Visible = false;
    npc[1]->ToolTipText = texts::tip_restore;
    c_z[8]->Visible = true;
    full_panel_layout();
}

void BA1::quit_quan_Click() {
    // `full_panel` is cleared before the window is restored, so the resize this raises runs the
    // normal layout.
    full_panel = 0;
    Picd.Visible = true;
    c_z[8]->Visible = false;
    picg.Visible = false;
    // A banner that failed to load stays hidden.
    if (banner_error != 1) ad_pic.Visible = true;
    npc[2]->ToolTipText = texts::tip_close;
    set_window_state(forms::WindowState::normal);
    npc[1]->ToolTipText = texts::tip_maximize;
    paint_caption_button(1, false);
}

void BA1::npc_MouseMove(int index, const forms::MouseEvent& e) {
    MousePointer = forms::Pointer::normal;
    forms::Picture& button = *npc[index];
    const bool inside = within(button, e);
    if (is_tab(index)) {
        // The selected tab keeps its look.
        if (index != current_tab) copy_cell(button, tab_cell(index, inside ? 8 : 6));
        button.Refresh();
    } else {
        paint_caption_button(index, inside);
    }
    // While the pointer is inside, the button holds the capture, so it still receives the move
    // that leaves it; that move releases the capture and hides the tip.
    if (!inside) {
        platform_.windows.release_capture();
        P1.Visible = false;
        return;
    }
    platform_.windows.set_capture(button);
    if (std::ranges::find(caption_buttons_with_tip, index) == std::end(caption_buttons_with_tip)) return;
    bo_tip.Caption = button.ToolTipText;
    // The tip sits 2 px right of the button and 3 px below it, and is 5 px wider and taller than
    // its label.
    P1.Left = button.Left + 2;
    P1.Top = button.Top + button.Height + 3;
    P1.Width = bo_tip.Width + 5;
    P1.Height = bo_tip.Height + 5;
    P1.Visible = true;
}

void BA1::c_z_MouseMove(int index, const forms::MouseEvent& e) {
    MousePointer = forms::Pointer::normal;
    forms::Picture& button = *c_z[index];
    const bool inside = within(button, e);
    copy_cell(button, toolbar_cell(index, inside, button.ToolTipText));
    button.Refresh();
    if (inside) platform_.windows.set_capture(button);
    else platform_.windows.release_capture();
}

void BA1::Form_MouseMove(const forms::MouseEvent& e) {
    const int W = inner_width();
    // A move with the left button held, not maximised, right of the left band, below the top band
    // and left of the right band drags the window; the bottom edge is not checked here.
    if (left_button(e) && window_state() != forms::WindowState::maximized && e.x > border && e.y > border &&
        e.x < W - border) {
        MousePointer = forms::Pointer::normal;
        caption_drag = true;
        platform_.windows.release_capture();
        platform_.windows.begin_move(*this);
        return;
    }
    // Any other move goes to the edge resizer with the drag flag, which is then cleared.
    edge_resize_->mouse(EdgeMouse::move, e.x, e.y, caption_drag);
    caption_drag = false;
}

void BA1::Form_MouseDown(const forms::MouseEvent& e) {
    caption_drag = false;
    if (window_state() == forms::WindowState::maximized) return;
    // A press that is not on a border edge (hit test 0), or any press while maximised, does
    // nothing more.
    if (classify_edge(e.x, e.y, inner_width(), inner_height(), border).hit_test == 0) return;
    edge_resize_->mouse(EdgeMouse::press, e.x, e.y, caption_drag);
    // The size saved is the one at the press, before the resize that follows.
    profile::write_string("S_q", "h_w", std::to_string(Width), config_path);
    profile::write_string("S_q", "h_h", std::to_string(Height), config_path);
}

void BA1::Form_MouseUp(const forms::MouseEvent& e) {
    edge_resize_->mouse(EdgeMouse::release, e.x, e.y, caption_drag);
    caption_drag = false;
}

}  // namespace gamebox

// The colour schemes: the skin's pictures, the window frames, the side-bar handle and
// the control bar painted from them, and every chrome button's normal frame.
#include "common/skin_strips.h"
#include "common/track_share.h"
#include "common/window_helpers.h"
#include "platform/forms/units.h"
#include "platform/profile.h"
#include "videobox/ba1.h"
#include "videobox/texts.h"

namespace videobox {
namespace {

constexpr std::uint32_t white = 0xFFFFFF;
constexpr std::uint32_t black = 0x000000;

// Normal frames of the buttons: button, strip, source x, width, height.
struct ButtonFrame {
    // Each entry copies the block at (x, 0) of ppt[strip], width by height, into that button;
    // buttons 1, 4, 6 and 10 depend on state and are painted elsewhere.
    int button, strip, x, width, height;
};
// The strip-8 rows give tabs 8, 9, 13, 14, 7 and 17 the same x that main_tab_x returns; the
// strip-9 rows use the side tabs' normal_x.
constexpr ButtonFrame npc_frames[] = {
    {2, 1, 138, 42, 21},  {0, 1, 78, 30, 22},   {5, 1, 48, 44, 21},   {3, 1, 24, 44, 21},
    {15, 1, 0, 30, 21},   {8, 8, 0, 68, 56},    {9, 8, 68, 68, 56},   {13, 8, 136, 68, 56},
    {14, 8, 204, 68, 56}, {7, 8, 272, 68, 56},  {17, 8, 340, 68, 56}, {11, 9, 43, 43, 20},
    {12, 9, 129, 43, 20}, {16, 9, 215, 43, 20},
};
constexpr ButtonFrame bo_but_frames[] = {
    {0, 12, 0, 50, 30}, {1, 13, 0, 25, 25}, {2, 14, 0, 25, 25}, {8, 16, 75, 25, 25}, {3, 16, 50, 25, 25},
    {4, 16, 25, 25, 25}, {6, 16, 0, 25, 25}, {5, 18, 0, 25, 25}, {7, 18, 50, 25, 25},
};

}  // namespace

// The target is resized first so the block lands at (0, 0) of a surface that matches the control's
// size.
void BA1::copy_frame(forms::Picture& target, int strip, int x, int width, int height) {
    target.fit_surface();
    forms::block_copy(target.surface, 0, 0, width, height, ppt[strip]->surface, x, 0);
}

// The skin goes into ppt first, because every later step copies from it.
void BA1::p_p(int scheme) {
    load_skin(platform_.resources, scheme, ppt);
    // The frame, the side-bar handle and the control bar are painted by the layout.
    if (chrome_painted) Form_Resize();
    profile::write_string("Skin", "Num", std::to_string(scheme), config_path);
    ni_name.ForeColor = scheme == 2 ? white : black;
    // Puts the volume knob's left edge at volume/100 along the track, in units of the free travel,
    // which is the track width less the knob width.
    bo_v.Left = track_share(yin.Width - bo_v.Width, QvodC.player().volume(), 100);
    chrome_painted = true;
    paint_buttons();
    // With force set, the unchanged side tab is repainted; npc_Click on the current main tab
    // repaints it and stops before touching the previous tab.
    side_tab(current_side_tab, true);
    npc_Click(current_main_tab);
}

void BA1::paint_buttons() {
    for (const ButtonFrame& f : npc_frames) copy_frame(*npc[f.button], f.strip, f.x, f.width, f.height);
    const bool maximized = window_state() == forms::WindowState::maximized;
    // These are the same blocks npc_hover_frame returns with the mouse outside: restore (strip 5,
    // x 0) when maximized, otherwise strip 1 at 108.
    copy_frame(*npc[1], maximized ? 5 : 1, maximized ? 0 : 108, 30, 21);
    copy_frame(*npc[4], 6, npc[4]->ToolTipText == texts::tip_top ? 0 : 48, 24, 21);
    npc[10]->fit_surface();
    // A one-pixel-wide column is stretched across all 160 pixels.
    forms::stretch_copy(npc[10]->surface, 0, 0, 160, 25, ppt[10]->surface, 0, 0, 1, 25);
    for (const ButtonFrame& f : bo_but_frames) copy_frame(*bo_but[f.button], f.strip, f.x, f.width, f.height);
    // These two take a strip's whole surface instead of copying a block.
    yin.surface = ppt[15]->surface;
    bo_v.surface = ppt[4]->surface;
    for (int i = 1; i < static_cast<int>(npc.size()); ++i) npc[i]->Refresh();
    for (int i = 1; i < static_cast<int>(bo_but.size()); ++i) bo_but[i]->Refresh();
}

void BA1::paint_frame() {
    // A fresh image sized to the client area is made each time, so frames painted at an old size
    // are not kept.
    surface = forms::Image(inner_width(), inner_height());
    shape::paint_pieces(surface, ppt[0]->surface, shape::main_frame(inner_width(), inner_height()));
    round_corners(*this, platform_.windows);
}

void BA1::paint_compact_frame() {
    surface = forms::Image(inner_width(), inner_height());
    shape::paint_pieces(surface, ppt[0]->surface, shape::compact_frame(inner_width(), inner_height()));
    round_corners(*this, platform_.windows);
}

void BA1::paint_control_bar() {
    bo_foot.fit_surface();
    // The bar's 31-pixel-high column is stretched to whatever width bo_foot has now.
    forms::stretch_copy(bo_foot.surface, 0, 0, bo_foot.Width, 31, ppt[3]->surface, 0, 0, 1, 31);
    bo_foot.Refresh();
}

void BA1::paint_handle(int frame_x) {
    // frame_x chooses which 3 × 43 block of strip 11 the handle shows.
    copy_frame(*npc[6], 11, frame_x, 3, 43);
    npc[6]->Refresh();
}

}  // namespace videobox

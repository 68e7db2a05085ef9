// The skin: the thirteen strips loaded into the hidden pictures `ppt`, the frame and the
// buttons painted from them.
#include "common/skin_strips.h"
#include "common/window_helpers.h"
#include "gamebox/ba1.h"
#include "gamebox/window_shape.h"

namespace gamebox {
namespace {

constexpr int tab_strip = 6, selected_tab_strip = 7;
constexpr int caption_buttons[] = {0, 1, 2, 4, 5};

}  // namespace

void BA1::p_p(int h_i) {
    load_skin(platform_.resources, h_i, ppt);
    paint_frame();
    paint_chrome();
    lc_Click(0);
}

void BA1::copy_cell(forms::Picture& button, const Cell& cell) {
    button.fit_surface();
    forms::block_copy(button.surface, 0, 0, cell.width, cell.height, ppt[cell.strip]->surface, cell.x, cell.y);
}

void BA1::paint_frame() {
    surface = forms::Image(inner_width(), inner_height());
    shape::paint_pieces(surface, ppt[0]->surface, shape::main_frame(inner_width(), inner_height()));
    round_corners(*this, platform_.windows);
}

void BA1::paint_caption_button(int index, bool hover) {
    forms::Picture& button = *npc[index];
    copy_cell(button, caption_cell(index, hover, window_state() == forms::WindowState::maximized, button.ToolTipText));
    button.Refresh();
}

void BA1::paint_chrome() {
    for (const int index : caption_buttons) paint_caption_button(index, false);
    // The chrome is painted once, at construction, while the home tab is the selected one.
    copy_cell(*npc[6], tab_cell(6, selected_tab_strip));
    for (const int tab : {7, 8, 9, 3}) copy_cell(*npc[tab], tab_cell(tab, tab_strip));
    for (auto& button : npc) button->Refresh();
    for (int i = 0; i < static_cast<int>(c_z.size()); ++i) paint_normal(i);
}

}  // namespace gamebox

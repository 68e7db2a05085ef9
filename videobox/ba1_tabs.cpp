// The main tabs (pages of the window) and the side-bar tabs (now playing, network
// tasks, local files); a click on any `npc` button starts here.
#include "videobox/ba1.h"
#include "videobox/button_frames.h"
#include "videobox/texts.h"

namespace videobox {
namespace {

// These must match button_frames' tab size, because they copy the same blocks of strips 7 and 8.
constexpr int tab_width = 68, tab_height = 56;
constexpr int side_width = 43, side_height = 20;

struct SideTab {
    int tab, selected_x, normal_x;
};
// In strip 9 each side tab's selected block lies 43 pixels left of its normal one.
constexpr SideTab side_tabs[] = {{11, 0, 43}, {12, 86, 129}, {16, 172, 215}};

// A null result means index is not a side tab; npc_Click relies on this to route clicks.
const SideTab* side_tab_of(int tab) {
    for (const SideTab& s : side_tabs)
        if (s.tab == tab) return &s;
    return nullptr;
}

// Tabs 13 and 14 both show the panel ying; only the page loaded into Web9 differs.
bool is_web9_tab(int tab) { return tab == 13 || tab == 14; }

}  // namespace

void BA1::main_tab(int tab) {
    auto panel = [this](int t) -> forms::Picture* {
        switch (t) {
            case 7: return &yingyong;
            case 8: return &zzp;
            case 9: return &zz;
            case 13:
            case 14: return &ying;
            case 17: return &zx;
        }
        return nullptr;
    };
    // An index with no tab position is ignored before anything is painted.
    const int x = main_tab_x(tab);
    if (x < 0) return;
    npc[tab]->fit_surface();
    forms::block_copy(npc[tab]->surface, 0, 0, tab_width, tab_height, ppt[7]->surface, x, 0);
    panel(tab)->Visible = true;
    npc[tab]->Refresh();

    const int previous = current_main_tab;
    // Clicking the tab already chosen only repaints it; the previous-tab steps below need a
    // different tab.
    if (previous == tab) return;
    // current_main_tab must already be one of the six tabs, because its panel and strip position
    // are looked up here.
    npc[previous]->fit_surface();
    forms::block_copy(npc[previous]->surface, 0, 0, tab_width, tab_height, ppt[8]->surface, main_tab_x(previous), 0);
    // When moving between 13 and 14, or from 14 to 17, ying stays visible rather than being
    // hidden.
    const bool ying_stays = (is_web9_tab(previous) && is_web9_tab(tab)) || (previous == 14 && tab == 17);
    if (!ying_stays) panel(previous)->Visible = false;
    npc[previous]->Refresh();
    npc[previous]->Enabled = true;
    // The chosen tab is disabled so clicking it again does nothing, and the one it replaces is
    // enabled.
    npc[tab]->Enabled = false;
    current_main_tab = tab;
}

void BA1::side_tab(int tab, bool force) {
    const SideTab* next = side_tab_of(tab);
    // Only the repaint from p_p passes force, which redraws the current tab even when tab is
    // unchanged.
    if (!next || (current_side_tab == tab && !force)) return;
    // Any tab other than 11 or 12 maps to Pic4, which only tab 16 reaches.
    auto page = [this](int t) -> forms::Picture& { return t == 11 ? Pic5 : t == 12 ? Pic3 : Pic4; };
    if (const SideTab* previous = side_tab_of(current_side_tab)) {
        npc[previous->tab]->fit_surface();
        forms::block_copy(npc[previous->tab]->surface, 0, 0, side_width, side_height, ppt[9]->surface, previous->normal_x, 0);
        page(previous->tab).Visible = false;
    }
    // This refreshes the tab being left, before current_side_tab moves on.
    npc[current_side_tab]->Refresh();
    npc[tab]->fit_surface();
    forms::block_copy(npc[tab]->surface, 0, 0, side_width, side_height, ppt[9]->surface, next->selected_x, 0);
    page(tab).Visible = true;
    // The caption reads local files for tab 16 and network tasks for tabs 11 and 12.
    qk.Caption = tab == 16 ? texts::qk_local : texts::qk_tasks;
    npc[tab]->Refresh();
    current_side_tab = tab;
}

void BA1::npc_Click(int index) {
    p1.Visible = false;
    if (jbi.ForeColor != jbi_color) jbi.ForeColor = jbi_color;
    if (qk.ForeColor != qk_color) qk.ForeColor = qk_color;
    // Title-bar buttons are handled and finished before any tab logic.
    if (title_bar_click(index)) return;
    if (side_tab_of(index)) {
        side_tab(index, false);
        return;
    }
    // web9_mark remembers which page Web9 holds, so clicking 13 or 14 again does not reload it.
    if (index == 13 && web9_mark != 1) {
        Web9.Navigate(site("tv"));
        web9_mark = 1;
    } else if (index == 14 && web9_mark != 2) {
        Web9.Navigate(site("tv/mp3.htm"));
        web9_mark = 2;
    }
    main_tab(index);
    if (index != 9) return;
    // Tab 9 shows Pic2 while web_play is 1; otherwise it shows the player again and blanks Web2.
    if (web_play == 1) {
        qvod.Visible = false;
        Pic2.Visible = true;
    } else {
        qvod.Visible = true;
        Pic2.Visible = false;
        Web2.Navigate("about:blank");
    }
}

}  // namespace videobox

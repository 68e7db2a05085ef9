// The five tabs: each shows its panel; the selected one cannot be clicked again.
#include "gamebox/ba1.h"

namespace gamebox {
namespace {

constexpr int tab_strip = 6, selected_tab_strip = 7;

}  // namespace

forms::Picture& BA1::tab_panel(int tab) {
    switch (tab) {
        case 3: return *zz[4];
        case 6: return *zz[0];
        case 7: return *zz[1];
        case 8: return *zz[2];
    }
    return *zz[3];
}

void BA1::tab_switcher(int index) {
    forms::Picture& previous = *npc[current_tab];
    copy_cell(previous, tab_cell(current_tab, tab_strip));
    tab_panel(current_tab).Visible = false;
    previous.Enabled = true;

    forms::Picture& tab = *npc[index];
    tab.Enabled = false;
    copy_cell(tab, tab_cell(index, selected_tab_strip));
    tab_panel(index).Visible = true;
    tab.Refresh();
    current_tab = index;
}

}  // namespace gamebox

#pragma once
// Where the main window's buttons find their looks in the skin strips `ppt`: normal and
// with the pointer over them, by the state their tooltips hold.
#include <string_view>

namespace gamebox {

// The block at (x, y) of ppt(strip), width x height.
struct Cell {
    int strip = 0, x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
};

// The look of caption button npc(index), 0, 1, 2, 4 or 5: normal, or with the pointer
// over it. npc(1) shows the restore button while the window is maximised; tooltip is
// the button's own, which tells npc(4) whether the window is top-most.
Cell caption_cell(int index, bool hover, bool maximized, std::string_view tooltip);

// The look of tab button npc(tab), 3 or 6 to 9, in ppt(strip): 6 normal, 7 selected,
// 8 with the pointer over it.
Cell tab_cell(int tab, int strip);

// The look of toolbar button c_z(index), 0 to 8; tooltip is the button's own.
Cell toolbar_cell(int index, bool hover, std::string_view tooltip);

}  // namespace gamebox

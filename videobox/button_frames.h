#pragma once
// Where the main window's buttons find their frames in the skin strips `ppt`, as the
// mouse comes over them and leaves.
#include <optional>
#include <string_view>

namespace videobox {

// The block at (x, 0) of ppt(strip), width x height.
struct StripBlock {
    int strip = 0, x = 0, width = 0, height = 0;
    friend bool operator==(const StripBlock&, const StripBlock&) = default;
};

// Left of a main tab's block in the tab strips (the same in the normal and the
// selected strip); -1 for an index that is no main tab.
int main_tab_x(int tab);

// The frame of npc(index) with the mouse inside it or gone; nothing for the buttons
// that do not light up. npc(1) shows the restore button while the window is
// maximized; tooltip is the button's own, which tells npc(4) whether top-most is on.
std::optional<StripBlock> npc_hover_frame(int index, bool inside, bool maximized, std::string_view tooltip);

// The frame of bo_but(index) with the mouse inside it or gone; nothing for the
// scheduled shutdown, whose frame shows whether shutdown is armed. tooltip is the
// button's own: it tells play from pause and sound from mute.
std::optional<StripBlock> bo_but_hover_frame(int index, bool inside, std::string_view tooltip);

}  // namespace videobox

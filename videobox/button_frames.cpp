/*
 * Works out which block of the skin strips each main-window button shows as the mouse enters or
 * leaves it. main_tab_x is shared with tab painting, so a tab's block is found at the same x in
 * every tab strip. npc_hover_frame checks its state-dependent buttons first, then the title-bar
 * table, then the main tabs. bo_but_hover_frame picks each control-bar button by a switch, and
 * some of those choices depend on the button's tooltip.
 */
#include "videobox/button_frames.h"

#include "videobox/texts.h"

namespace videobox {
namespace {

// Title buttons show strip 1 normally and strip 2 under the mouse; the tab strips are 8 normally
// and 7 under the mouse.
constexpr int title_strip = 1, title_hover_strip = 2, restore_strip = 5, topmost_strip = 6;
constexpr int tab_hover_strip = 7, tab_strip = 8;
constexpr int tab_width = 68, tab_height = 56;

// Title-bar buttons: button, left of its frame, frame width and height.
struct TitleFrame {
    int button, x, width, height;
};
constexpr TitleFrame title_frames[] = {
    {15, 0, 24, 24}, {3, 24, 24, 21}, {5, 48, 30, 21}, {0, 78, 30, 21}, {1, 108, 30, 21}, {2, 138, 42, 21},
};

}  // namespace

// Tabs lie 68 pixels apart in strip order 8, 9, 13, 14, 7, 17, so tab 14 (fourth) starts at 3 × 68
// = 204.
int main_tab_x(int tab) {
    switch (tab) {
        case 8: return 0;
        case 9: return 68;
        case 13: return 136;
        case 14: return 204;
        case 7: return 272;
        case 17: return 340;
    }
    return -1;
}

std::optional<StripBlock> npc_hover_frame(int index, bool inside, bool maximized, std::string_view tooltip) {
    // This comes before the title table, which also lists button 1 (strip 1, x 108), so a
    // maximized window gets the restore block instead: 0 outside, 30 inside.
    if (index == 1 && maximized) return StripBlock{restore_strip, inside ? 30 : 0, 30, 21};
    if (index == 4) {
        const int x = tooltip == texts::tip_top ? 0 : 48;
        // Two pairs of 24-pixel blocks: tip_top picks the pair at 0, any other tooltip the pair at
        // 48, and inside takes the second of the pair (for example 48 + 24 = 72).
        return StripBlock{topmost_strip, inside ? x + 24 : x, 24, 21};
    }
    for (const TitleFrame& f : title_frames)
        if (f.button == index) return StripBlock{inside ? title_hover_strip : title_strip, f.x, f.width, f.height};
    // Under the mouse a tab shows the same strip-7 block that main_tab paints for a selected tab.
    if (const int x = main_tab_x(index); x >= 0) return StripBlock{inside ? tab_hover_strip : tab_strip, x, tab_width, tab_height};
    return std::nullopt;
}

std::optional<StripBlock> bo_but_hover_frame(int index, bool inside, std::string_view tooltip) {
    switch (index) {
        case 0: {
            // Four 50-pixel blocks: tip_pause picks the pair at 100, otherwise at 0; inside adds
            // 50, giving for example 150.
            const int x = tooltip == texts::tip_pause ? 100 : 0;
            return StripBlock{12, inside ? x + 50 : x, 50, 30};
        }
        case 1: return StripBlock{13, inside ? 25 : 0, 25, 25};
        case 2: {
            const int x = tooltip == texts::tip_mute ? 0 : 50;
            return StripBlock{14, inside ? x + 25 : x, 25, 25};
        }
        // Buttons 3, 4 and 8 keep their x and swap strips 16 and 17 instead.
        case 3: return StripBlock{inside ? 17 : 16, 50, 25, 25};
        case 4: return StripBlock{inside ? 17 : 16, 25, 25, 25};
        case 5: return StripBlock{18, inside ? 25 : 0, 25, 25};
        case 7: return StripBlock{18, inside ? 75 : 50, 25, 25};
        case 8: return StripBlock{inside ? 17 : 16, 75, 25, 25};
    }
    // Button 6 and any unknown index reach here.
    return std::nullopt;
}

}  // namespace videobox

/*
 * Picks, for each main-window button, the Cell of a skin strip that draws it. A hover look sits at
 * a fixed offset from the normal look or on a separate hover strip. A button that toggles picks
 * between two looks by comparing its current tooltip with a text from texts.
 */
#include "gamebox/button_cells.h"

#include "gamebox/texts.h"

namespace gamebox {
namespace {

// Indices of ppt strips: the toolbar's normal and hover looks, the pause and mute pair, and the
// side-pane toggle.
constexpr int toolbar_strip = 9, toolbar_hover_strip = 10, pause_mute_strip = 11, side_strip = 12;
constexpr int leave_full_strip = 3;
constexpr int caption_strip = 1, caption_hover_strip = 2, restore_strip = 4, topmost_strip = 5;

}  // namespace

Cell caption_cell(int index, bool hover, bool maximized, std::string_view tooltip) {
    if (index == 1 && maximized) return {restore_strip, hover ? 24 : 0, 0, 24, 19};
    if (index == 4) {
        // Any tooltip but tip_top, such as tip_untop, selects the pair at x 42; hovering adds 21,
        // giving x 63.
        const int x = tooltip == texts::tip_top ? 0 : 42;
        return {topmost_strip, hover ? x + 21 : x, 0, 21, 19};
    }
    const int strip = hover ? caption_hover_strip : caption_strip;
    switch (index) {
        case 0: return {strip, 45, 0, 24, 19};
        case 1: return {strip, 69, 0, 24, 19};
        case 2: return {strip, 93, 0, 33, 19};
    }
    return {strip, 21, 0, 24, 19};
}

// Tabs 6 to 9 give x 0, 65, 130 and 195; tab 3 follows them at 260.
Cell tab_cell(int tab, int strip) {
    // From left to right: the home panel, the game panel, the lists and the two sections.
    const int x = tab == 3 ? 260 : (tab - 6) * 65;
    return {strip, x, 0, 65, 57};
}

Cell toolbar_cell(int index, bool hover, std::string_view tooltip) {
    switch (index) {
        case 0: {
            const int x = tooltip == texts::tip_stop ? 0 : 90;
            return {pause_mute_strip, hover ? x + 45 : x, 0, 45, 25};
        }
        case 2: {
            const int x = tooltip == texts::tip_mute ? 0 : 90;
            return {pause_mute_strip, hover ? x + 45 : x, 25, 45, 25};
        }
        case 7: {
            const int y = tooltip.find(texts::tip_hide_side) != std::string_view::npos ? 0 : 26;
            return {side_strip, hover ? 26 : 0, y, 26, 26};
        }
        case 8: return {leave_full_strip, hover ? 55 : 0, 0, 55, 20};
    }
    // Restart, favourite, screenshot, download and full panel, in this order along the strips.
    const int x = index == 1 ? 0 : (index - 2) * 45;
    return {hover ? toolbar_hover_strip : toolbar_strip, x, 0, 45, 25};
}

}  // namespace gamebox

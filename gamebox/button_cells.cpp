#include "gamebox/button_cells.h"

#include "gamebox/texts.h"

namespace gamebox {
namespace {

constexpr int toolbar_strip = 9, toolbar_hover_strip = 10, pause_mute_strip = 11, side_strip = 12;
constexpr int leave_full_strip = 3;

}  // namespace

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

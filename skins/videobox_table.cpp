/*
 * Describes the video box skin as data: each strip gives its index, pixel width and height, kind,
 * the surface it is painted on, a top offset, and the cells cut from it. The helper functions
 * build strips whose cells all share one state, so one helper yields both the normal copy and the
 * hover or selected copy. videobox_table gathers every strip and three colour palettes into one
 * table that is built on the first call and shared afterwards.
 */
#include "skins/videobox_table.h"

namespace skins {
namespace {

using P = Pictogram;
using S = State;

// The frame: title band over a flat border. The main window and the compact window cut their frames
// from the same picture, so both sets of pieces are listed.
Strip frame() {
    // The main pieces tile the whole 80 by 120 picture: 40 + 10 + 30 across the top and 105 + 10 +
    // 5 down the left side. Only pieces marked across or down are stretched; corners are copied at
    // their own size. The compact pieces overlap the main ones and use 7-pixel corners, so the
    // right-hand ones start at 73 and end at the picture's edge, 80.
    return {0, 80, 120, Kind::frame, Surface::tab_row, 0, {
        piece(0, 0, 40, 105),                  // main: top left, with the logo
        piece(40, 0, 10, 105, Stretch::across),  // main: top band
        piece(50, 0, 30, 105),                 // main: top right
        piece(0, 105, 35, 10, Stretch::down),    // main: left edge
        piece(45, 105, 35, 10, Stretch::down),   // main: right edge
        piece(0, 115, 35, 5),                  // main: bottom left
        piece(35, 115, 10, 5, Stretch::across),  // main: bottom edge
        piece(45, 115, 35, 5),                 // main: bottom right
        piece(0, 0, 7, 20),                    // compact: top left
        piece(35, 0, 10, 20, Stretch::across),   // compact: top band
        piece(73, 0, 7, 20),                   // compact: top right
        piece(0, 78, 7, 10, Stretch::down),      // compact: left edge
        piece(73, 78, 7, 10, Stretch::down),     // compact: right edge
        piece(0, 101, 3, 7),                   // compact: bottom left
        piece(35, 110, 6, 7, Stretch::across),   // compact: bottom edge
        piece(73, 23, 7, 7),                   // compact: bottom right
    }};
}

// Caption buttons sit at top 1 on the title band; the compact-mode button is also copied 24 high.
Strip caption_buttons(int index, State state) {
    // The six buttons sit side by side with no gaps, and their widths, 24 + 24 + 30 + 30 + 30 +
    // 42, add up to the strip width of 180. The caller's state applies to every cell, so strip 1
    // holds all buttons normal and strip 2 holds all of them hovered.
    return {index, 180, 24, Kind::title_button, Surface::title, 1, {
        button(0, 0, 24, 21, P::compact_mode, state),
        button(24, 0, 24, 21, P::skin, state),
        button(48, 0, 30, 21, P::main_menu, state),
        button(78, 0, 30, 21, P::minimize, state),
        button(108, 0, 30, 21, P::maximize, state),
        button(138, 0, 42, 21, P::close, state),
    }};
}

// Main tabs from left to right: npc(8), npc(9), npc(13), npc(14), npc(7), npc(17).
Strip main_tabs(int index, State state) {
    // Six 68-pixel tabs fill the 408-pixel strip exactly, placed 28 down on the tab row; strip 7
    // holds them selected and strip 8 holds them normal.
    return {index, 408, 56, Kind::tab, Surface::tab_row, 28, {
        labelled(0, 0, 68, 56, P::home, "首页", state),
        labelled(68, 0, 68, 56, P::player, "播放器", state),
        labelled(136, 0, 68, 56, P::tv, "电视", state),
        labelled(204, 0, 68, 56, P::music, "音乐", state),
        labelled(272, 0, 68, 56, P::apps, "应用", state),
        labelled(340, 0, 68, 56, P::online, "在线", state),
    }};
}

// Shorthand for control-bar button strips: kind and surface are fixed here, so only the index,
// size, top offset and cells vary.
Strip bar_strip(int index, int width, int height, int top, std::vector<Cell> cells) {
    return {index, width, height, Kind::bar_button, Surface::control_bar, top, std::move(cells)};
}

// Entries are listed by their leading index, 0 to 18. A strip of two to four cells holds the
// variants of one control, most often a normal cell followed by its hover copy at the next offset,
// such as play at 0 and its hover at 50 in strip 12.
std::vector<Strip> strips() {
    // Strips 3 and 10 are single 8-pixel tiles stretched across their surface, and strip 11 packs
    // two 3-pixel grips into 6 pixels. Strip 17 repeats strip 16's four pictograms in hover,
    // except that its shutdown cell is pressed.
    return {
        frame(),
        caption_buttons(1, S::normal),
        caption_buttons(2, S::hover),
        {3, 8, 31, Kind::backdrop, Surface::control_bar, 0, {piece(0, 0, 8, 31, Stretch::across)}},
        {4, 10, 16, Kind::volume_knob, Surface::control_bar, 7, {piece(0, 0, 10, 16)}},
        {5, 60, 24, Kind::title_button, Surface::title, 1, {
            button(0, 0, 30, 21, P::restore),
            button(30, 0, 30, 21, P::restore, S::hover),
        }},
        {6, 96, 24, Kind::title_button, Surface::title, 1, {
            button(0, 0, 24, 21, P::pin),
            button(24, 0, 24, 21, P::pin, S::hover),
            button(48, 0, 24, 21, P::pinned, S::pressed),
            button(72, 0, 24, 21, P::pinned, S::hover),
        }},
        main_tabs(7, S::selected),
        main_tabs(8, S::normal),
        // Side-bar tabs at top 5 of the header: npc(11) now playing, npc(12) network tasks, npc(16) local list.
        {9, 258, 20, Kind::side_tab, Surface::side_header, 5, {
            labelled(0, 0, 43, 20, P::none, "正在播放", S::selected),
            labelled(43, 0, 43, 20, P::none, "正在播放"),
            labelled(86, 0, 43, 20, P::none, "网络任务", S::selected),
            labelled(129, 0, 43, 20, P::none, "网络任务"),
            labelled(172, 0, 43, 20, P::none, "本地播放", S::selected),
            labelled(215, 0, 43, 20, P::none, "本地播放"),
        }},
        {10, 8, 25, Kind::backdrop, Surface::side_header, 0, {piece(0, 0, 8, 25, Stretch::across)}},
        {11, 6, 43, Kind::handle, Surface::control_bar, 0, {
            button(0, 0, 3, 43, P::grip_hide),
            button(3, 0, 3, 43, P::grip_show),
        }},
        bar_strip(12, 200, 30, 1, {
            button(0, 0, 50, 30, P::play),
            button(50, 0, 50, 30, P::play, S::hover),
            button(100, 0, 50, 30, P::pause),
            button(150, 0, 50, 30, P::pause, S::hover),
        }),
        bar_strip(13, 50, 25, 3, {
            button(0, 0, 25, 25, P::stop),
            button(25, 0, 25, 25, P::stop, S::hover),
        }),
        bar_strip(14, 100, 25, 3, {
            button(0, 0, 25, 25, P::sound),
            button(25, 0, 25, 25, P::sound, S::hover),
            button(50, 0, 25, 25, P::muted),
            button(75, 0, 25, 25, P::muted, S::hover),
        }),
        {15, 80, 24, Kind::volume_track, Surface::control_bar, 3, {piece(0, 0, 80, 24)}},
        bar_strip(16, 100, 25, 3, {
            button(0, 0, 25, 25, P::shutdown),
            button(25, 0, 25, 25, P::open_file),
            button(50, 0, 25, 25, P::full_screen),
            button(75, 0, 25, 25, P::side_bar),
        }),
        // The armed scheduled shutdown shows the cell at 0 pushed in.
        bar_strip(17, 100, 25, 3, {
            button(0, 0, 25, 25, P::shutdown, S::pressed),
            button(25, 0, 25, 25, P::open_file, S::hover),
            button(50, 0, 25, 25, P::full_screen, S::hover),
            button(75, 0, 25, 25, P::side_bar, S::hover),
        }),
        bar_strip(18, 100, 25, 3, {
            button(0, 0, 25, 25, P::previous),
            button(25, 0, 25, 25, P::previous, S::hover),
            button(50, 0, 25, 25, P::next),
            button(75, 0, 25, 25, P::next, S::hover),
        }),
    };
}

// Every palette sets the same fourteen colour fields plus a name, field by field.
std::vector<Palette> schemes() {
    Palette green;
    green.name = "green";
    green.title_top = 0xFF7CC84E;
    green.title_bottom = 0xFF4C9A28;
    green.frame = 0xFF428C1F;
    green.on_frame = 0xFFFFFFFF;
    green.panel_top = 0xFFF6FCF1;
    green.panel_bottom = 0xFFD7EFC7;
    green.panel_ink = 0xFF2E6C13;
    green.bar_top = 0xFFF3F9EE;
    green.bar_bottom = 0xFFD2E8C3;
    green.bar_ink = 0xFF3B7A20;
    green.bar_hover = 0xFFBCE0A3;
    green.bar_ink_hover = 0xFF1F560A;
    green.button_top = 0xFF7ACB4B;
    green.button_bottom = 0xFF3B8A1B;

    Palette blue;
    blue.name = "blue";
    blue.title_top = 0xFF62AAEE;
    blue.title_bottom = 0xFF2F74C8;
    blue.frame = 0xFF2866B5;
    blue.on_frame = 0xFFFFFFFF;
    blue.panel_top = 0xFFF1F7FE;
    blue.panel_bottom = 0xFFCDE1F7;
    blue.panel_ink = 0xFF1B549B;
    blue.bar_top = 0xFFF0F5FB;
    blue.bar_bottom = 0xFFCBDCF0;
    blue.bar_ink = 0xFF2862AA;
    blue.bar_hover = 0xFFB2D0F2;
    blue.bar_ink_hover = 0xFF12468A;
    blue.button_top = 0xFF5DA8F0;
    blue.button_bottom = 0xFF2262B5;

    Palette black;
    black.name = "black";
    black.title_top = 0xFF3E3E3E;
    black.title_bottom = 0xFF1F1F1F;
    black.frame = 0xFF191919;
    black.on_frame = 0xFFE6E6E6;
    black.panel_top = 0xFF565656;
    black.panel_bottom = 0xFF333333;
    black.panel_ink = 0xFFFFFFFF;
    black.bar_top = 0xFF3A3A3A;
    black.bar_bottom = 0xFF232323;
    black.bar_ink = 0xFFC8C8C8;
    black.bar_hover = 0xFF575757;
    black.bar_ink_hover = 0xFFFFFFFF;
    black.button_top = 0xFF6C6C6C;
    black.button_bottom = 0xFF2B2B2B;

    // The vector keeps the order green, blue, black, so green is at position 0 and black at
    // position 2.
    return {green, blue, black};
}

}  // namespace

const SkinTable& videobox_table() {
    // A function-local static is built once, on the first call, so strips() and schemes() run only
    // once and every caller gets the same object.
    static const SkinTable table{"videobox", Pictogram::logo_video, {26, 31, 25}, strips(), schemes()};
    return table;
}

}  // namespace skins

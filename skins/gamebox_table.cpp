#include "skins/gamebox_table.h"

namespace skins {
namespace {

using P = Pictogram;
using S = State;

// The frame: title band over a flat border. The settings dialog cuts its smaller frame from the same
// picture, so its pieces are listed too.
Strip frame() {
    return {0, 100, 133, Kind::frame, Surface::tab_row, 0, {
        piece(0, 0, 70, 96),                    // main: top left, with the logo
        piece(70, 0, 20, 96, Stretch::across),    // main: top band
        piece(90, 0, 10, 96),                   // main: top right
        piece(0, 96, 35, 7, Stretch::down),       // main: left edge
        piece(65, 96, 35, 7, Stretch::down),      // main: right edge
        piece(0, 103, 35, 30),                  // bottom left
        piece(35, 103, 30, 30, Stretch::across),  // bottom edge
        piece(65, 103, 35, 30),                 // bottom right
        piece(0, 0, 70, 30),                    // dialog: title left
        piece(70, 0, 20, 30, Stretch::across),    // dialog: title band
        piece(90, 0, 10, 30),                   // dialog: title right
        piece(0, 30, 35, 73, Stretch::down),      // dialog: left edge
        piece(65, 30, 35, 73, Stretch::down),     // dialog: right edge
    }};
}

// Caption buttons sit at top 2 on the title band. The first 21 columns are left plain.
Strip caption_buttons(int index, State state) {
    return {index, 126, 19, Kind::title_button, Surface::title, 2, {
        button(21, 0, 24, 19, P::main_menu, state),
        button(45, 0, 24, 19, P::minimize, state),
        button(69, 0, 24, 19, P::maximize, state),
        button(93, 0, 33, 19, P::close, state),
    }};
}

// Tabs from left to right: npc(6) home, npc(7) game panel, npc(8) game lists, npc(9), npc(3).
Strip tabs(int index, State state) {
    return {index, 325, 57, Kind::tab, Surface::tab_row, 27, {
        labelled(0, 0, 65, 57, P::home, "首页", state),
        labelled(65, 0, 65, 57, P::game, "游戏", state),
        labelled(130, 0, 65, 57, P::my_games, "我的游戏", state),
        labelled(195, 0, 65, 57, P::fun, "娱乐", state),
        labelled(260, 0, 65, 57, P::music, "音乐", state),
    }};
}

// Toolbar buttons c_z(1) and c_z(3) to c_z(6), at top 7.
Strip toolbar(int index, State state) {
    return {index, 225, 25, Kind::toolbar_button, Surface::toolbar, 7, {
        labelled(0, 0, 45, 25, P::restart, "重玩", state),
        labelled(45, 0, 45, 25, P::favourite, "收藏", state),
        labelled(90, 0, 45, 25, P::screenshot, "截图", state),
        labelled(135, 0, 45, 25, P::download, "下载", state),
        labelled(180, 0, 45, 25, P::full_screen, "全屏", state),
    }};
}

std::vector<Strip> strips() {
    return {
        frame(),
        caption_buttons(1, S::normal),
        caption_buttons(2, S::hover),
        {3, 110, 20, Kind::strip_button, Surface::toolbar, 3, {
            labelled(0, 0, 55, 20, P::none, "退出全屏"),
            labelled(55, 0, 55, 20, P::none, "退出全屏", S::hover),
        }},
        {4, 48, 19, Kind::title_button, Surface::title, 2, {
            button(0, 0, 24, 19, P::restore),
            button(24, 0, 24, 19, P::restore, S::hover),
        }},
        {5, 84, 19, Kind::title_button, Surface::title, 2, {
            button(0, 0, 21, 19, P::pin),
            button(21, 0, 21, 19, P::pin, S::hover),
            button(42, 0, 21, 19, P::pinned, S::pressed),
            button(63, 0, 21, 19, P::pinned, S::hover),
        }},
        tabs(6, S::normal),
        tabs(7, S::selected),
        tabs(8, S::hover),
        toolbar(9, S::normal),
        toolbar(10, S::hover),
        // c_z(0) pause and continue in the first row, c_z(2) mute in the second.
        {11, 180, 50, Kind::toolbar_button, Surface::toolbar, 7, {
            labelled(0, 0, 45, 25, P::pause, "暂停"),
            labelled(45, 0, 45, 25, P::pause, "暂停", S::hover),
            labelled(90, 0, 45, 25, P::play, "继续"),
            labelled(135, 0, 45, 25, P::play, "继续", S::hover),
            labelled(0, 25, 45, 25, P::sound, "静音"),
            labelled(45, 25, 45, 25, P::sound, "静音", S::hover),
            labelled(90, 25, 45, 25, P::muted, "声音"),
            labelled(135, 25, 45, 25, P::muted, "声音", S::hover),
        }},
        // c_z(7): the first row while the side panel is shown (it offers hiding), the second while hidden.
        {12, 52, 52, Kind::toolbar_button, Surface::toolbar, 7, {
            button(0, 0, 26, 26, P::panel_hide),
            button(26, 0, 26, 26, P::panel_hide, S::hover),
            button(0, 26, 26, 26, P::panel_show),
            button(26, 26, 26, 26, P::panel_show, S::hover),
        }},
    };
}

std::vector<Palette> schemes() {
    Palette amber;
    amber.name = "amber";
    amber.title_top = 0xFFF7AC48;
    amber.title_bottom = 0xFFDD7C14;
    amber.frame = 0xFFCC6C0C;
    amber.on_frame = 0xFFFFFFFF;
    amber.panel_top = 0xFFFFF8EE;
    amber.panel_bottom = 0xFFFBDDB4;
    amber.panel_ink = 0xFFA04E00;
    amber.bar_top = 0xFFFFF8F0;
    amber.bar_bottom = 0xFFF5DEC2;
    amber.bar_ink = 0xFF9A5209;
    amber.bar_hover = 0xFFF8CB90;
    amber.bar_ink_hover = 0xFF733A00;
    amber.button_top = 0xFFF7AC48;
    amber.button_bottom = 0xFFDD7C14;
    return {amber};
}

}  // namespace

const SkinTable& gamebox_table() {
    static const SkinTable table{"gamebox", Pictogram::logo_game, {25, 0, 0}, strips(), schemes()};
    return table;
}

}  // namespace skins

// The menus of `tip`: what their items do, and the dialogs they show over the window.
#include <functional>
#include <string>
#include <utility>

#include "videobox/ba1.h"
#include "videobox/ba3.h"
#include "videobox/constants.h"
#include "videobox/texts.h"

namespace videobox {

void BA1::connect_menus() {
    using Actions = std::initializer_list<std::pair<const char*, std::function<void()>>>;
    auto connect = [](forms::MenuItem& menu, Actions actions) {
        for (const auto& [item, action] : actions) menu.find(item)->Click = action;
    };
    // The browser reports nothing back from these commands, so a failing one does nothing.
    connect(tip_.myMenu, {{"ht", [this] { Web1.GoBack(); }},
                          {"qj", [this] { Web1.GoForward(); }},
                          {"sx", [this] { Web1.Refresh(); }},
                          {"fz", [this] { Web1.copy(); }},
                          {"zt", [this] { Web1.paste(); }},
                          {"zy", [this] { Web1.Navigate(platform_.site_url); }}});
    connect(tip_.r_m, {{"shezhi", [this] { show_dialog(settings_, [this] { settings_.d_z_Click(1); }); }},
                       {"about", [this] { show_dialog(settings_, [this] { settings_.d_z_Click(0); }); }},
                       {"guanf", [this] { platform_.shell.open(std::string(home_page_url)); }},
                       {"help", [this] { show_help(); }},
                       {"shengji", [this] { shengji(); }},
                       {"qsoft", [this] { ttt_v(); }}});
    connect(tip_.pifu, {{"green", [this] { p_p(0); }}, {"blue", [this] { p_p(1); }}, {"hei", [this] { p_p(2); }}});
    connect(tip_.webc, {{"c_f", [this] { CCC(); }}, {"c_shan", [this] { ddd(); }}, {"c_shan2", [this] { eee(); }}});
    connect(tip_.c_fie, {{"renwub", [this] { qk_xl(); }}, {"wenjianb", [this] { qk_xw(); }}});
    qk.Click = [this] { qk_Click(); };
}

void BA1::popup_tip_menu(forms::MenuItem& menu, int x, int y) {
    tip_.Load();
    platform_.windows.popup(*this, menu, x, y);
}

void BA1::show_dialog(forms::Form& dialog, const std::function<void()>& select_page) {
    // A top-most window would cover the dialog while it is being created.
    const bool was_top_most = npc[4]->ToolTipText == texts::tip_untop;
    if (was_top_most) zhi_d(0);
    if (!Visible) Show();
    if (window_state() == forms::WindowState::minimized) set_window_state(forms::WindowState::normal);
    dialog.Show();
    if (was_top_most) zhi_d(1);
    if (select_page) select_page();
}

void BA1::show_help() {
    // The first tip shows the open-file button as the current skin draws it.
    copy_frame(tip_.open_file_picture, 16, 25, 25, 25);
    show_dialog(tip_);
}

}  // namespace videobox

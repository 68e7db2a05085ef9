/*
 * Builds the form that owns the program's three pop-up menus, each filled from a table of item
 * names and captions and then registered on the form: r_m with settings, site, upgrade and quit,
 * myMenu for Web1's pages and their site frame, and webc for list entries.
 */
#include "gamebox/ba3.h"

#include "common/menu_table.h"
#include "gamebox/texts.h"

namespace gamebox {
namespace {

constexpr MenuEntry r_m_items[] = {
    {"shezhi", texts::menu_settings}, {"about", texts::menu_about},     {"guanwang", texts::menu_site},
    {"aa12", texts::menu_separator},  {"shengji", texts::menu_upgrade}, {"aa122", texts::menu_separator},
    {"qsoft", texts::menu_quit},
};
constexpr MenuEntry myMenu_items[] = {
    {"ht", texts::menu_back},           {"qj", texts::menu_forward}, {"sss", texts::menu_separator},
    {"fz", texts::menu_copy},           {"zt", texts::menu_paste},
};
constexpr MenuEntry webc_items[] = {{"c_f", texts::menu_play}, {"c_shan", texts::menu_delete}};

}  // namespace

BA3::BA3() : forms::Form("BA3") {
    Caption = texts::menu_form_caption;
    fill_menu(r_m, "r_m", r_m_items);
    fill_menu(myMenu, "myMenu", myMenu_items);
    fill_menu(webc, "webc", webc_items);
    for (forms::MenuItem* menu : {&r_m, &myMenu, &webc}) add_menu(*menu);
}

}  // namespace gamebox

#include "videobox/tip_form.h"

#include <span>

#include "videobox/menu_texts.h"

namespace videobox {
namespace {

void fill(forms::MenuItem& menu, const char* name, std::span<const MenuEntry> entries) {
    menu.name = name;
    for (const MenuEntry& entry : entries) {
        forms::MenuItem item;
        item.name = entry.name;
        item.Caption = entry.caption;
        menu.items.push_back(std::move(item));
    }
}

}  // namespace

TipForm::TipForm() : forms::Form("tip") {
    fill(myMenu, "myMenu", myMenu_items);
    fill(r_m, "r_m", r_m_items);
    fill(guan, "guan", guan_items);
    fill(pifu, "pifu", pifu_items);
    fill(webc, "webc", webc_items);
    fill(c_fie, "c_fie", c_fie_items);
    for (auto* menu : {&myMenu, &r_m, &guan, &pifu, &webc, &c_fie}) add_menu(*menu);
}

}  // namespace videobox

/*
 * Names the menu and appends one item per entry in table order; items already in the menu are
 * kept, and the new ones go after them.
 */
#include "common/menu_table.h"

#include <string>

void fill_menu(forms::MenuItem& menu, std::string_view name, std::span<const MenuEntry> entries) {
    menu.name = name;
    for (const MenuEntry& entry : entries) {
        forms::MenuItem item;
        item.name = entry.name;
        item.Caption = entry.caption;
        menu.items.push_back(std::move(item));
    }
}

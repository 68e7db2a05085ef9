#pragma once
// Pop-up menus written as tables: each item's name and caption, in display order.
#include <span>
#include <string_view>

#include "platform/forms/menu.h"

struct MenuEntry {
    std::string_view name;
    std::string_view caption;
};

// Makes menu the menu named name, holding one item for each entry.
void fill_menu(forms::MenuItem& menu, std::string_view name, std::span<const MenuEntry> entries);

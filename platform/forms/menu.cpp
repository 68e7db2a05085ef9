/*
 * Finds a menu item by name depth-first, checking each item before its children.
 */
#include "platform/forms/menu.h"

namespace forms {

MenuItem* MenuItem::find(const std::string& item_name) {
    if (name == item_name) return this;
    for (auto& item : items)
        if (auto* found = item.find(item_name)) return found;
    return nullptr;
}

}  // namespace forms

#pragma once
// A menu and its items, as a tree the desktop shows and the driver can choose from.
#include <functional>
#include <string>
#include <vector>

namespace forms {

struct MenuItem {
    std::string name;
    std::string Caption;
    bool Checked = false;
    bool Enabled = true;
    bool Visible = true;
    std::function<void()> Click;
    std::vector<MenuItem> items;

    // The item named name in this tree (this one included), or nullptr.
    MenuItem* find(const std::string& item_name);
};

}  // namespace forms

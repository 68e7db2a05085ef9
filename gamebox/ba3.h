#pragma once
// The hidden form `BA3` that holds the game box's pop-up menus: the main menu, the
// page menu of the site pane and the menu of a game list's entry.
#include "platform/forms/form.h"
#include "platform/forms/menu.h"

namespace gamebox {

class BA3 : public forms::Form {
public:
    BA3();

    forms::MenuItem r_m;     // main menu, from the menu button and the tray icon
    forms::MenuItem myMenu;  // page menu of the site pane
    forms::MenuItem webc;    // menu of an entry of a game list
};

}  // namespace gamebox

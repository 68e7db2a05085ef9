#pragma once
// The hidden form `tip` that holds the video box's pop-up menus.
#include "platform/forms/form.h"
#include "platform/forms/menu.h"

namespace videobox {

class TipForm : public forms::Form {
public:
    TipForm();

    forms::MenuItem myMenu;  // page context menu of the home page pane
    forms::MenuItem r_m;     // main menu
    forms::MenuItem guan;    // shutdown menu
    forms::MenuItem pifu;    // skin menu
    forms::MenuItem webc;    // task list item menu
    forms::MenuItem c_fie;   // list command menu
};

}  // namespace videobox

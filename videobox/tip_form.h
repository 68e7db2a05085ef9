#pragma once
// The hidden form `tip` that holds the video box's pop-up menus. Shown, it is the help
// tips window, which pages through five tips.
#include <array>
#include <memory>

#include "platform/forms/form.h"
#include "platform/forms/menu.h"

namespace videobox {

class TipForm : public forms::Form {
public:
    static constexpr int page_count = 5;

    TipForm();

    forms::MenuItem myMenu;  // page context menu of the home page pane
    forms::MenuItem r_m;     // main menu
    forms::MenuItem guan;    // shutdown menu
    forms::MenuItem pifu;    // skin menu
    forms::MenuItem webc;    // task list item menu
    forms::MenuItem c_fie;   // list command menu

    // The help pages, pictures holding their lines.
    std::array<std::unique_ptr<forms::Picture>, page_count> Pi;
    // The pages' lines in page order, then the heading, "第" and "条", and in La(22) the
    // number of the page shown, between those two.
    std::array<std::unique_ptr<forms::Label>, 23> La;
    forms::Picture open_file_picture{"open_file_picture"};  // the open-file button, on page 0
    forms::Command cmdnext{"cmdnext"};
    forms::Command cmdclose{"cmdclose"};

    // The page shown, 0 to 4.
    int current_page = 0;

    void cmdnext_Click();

private:
    void Form_Load() override;
    void Form_Resize();
    void show_page(int page);
};

}  // namespace videobox

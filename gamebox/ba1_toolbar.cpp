// The game toolbar: pause and continue, restart, mute, favourite, screenshot, download,
// full panel, the side panel, and leaving the full panel.
#include "gamebox/ba1.h"
#include "gamebox/texts.h"

namespace gamebox {

void BA1::c_z_Click(int index) {
    if (downurl == "0") return;
    switch (index) {
        case 0: pause_or_continue(); break;
        case 7: toggle_side_panel(); break;
    }
}

void BA1::pause_or_continue() {
    forms::Picture& button = *c_z[0];
    // The game goes on running while hidden: pausing only takes it off the screen.
    Web2.Visible = !Web2.Visible;
    button.ToolTipText = Web2.Visible ? texts::tip_stop : texts::tip_continue;
    copy_cell(button, toolbar_cell(0, false, button.ToolTipText));
    button.Refresh();
    tingzhi.Caption = texts::game_paused;
}

void BA1::show_game() {
    forms::Picture& button = *c_z[0];
    Web2.Visible = true;
    button.ToolTipText = texts::tip_stop;
    copy_cell(button, toolbar_cell(0, false, button.ToolTipText));
    button.Refresh();
}

void BA1::toggle_side_panel() {
    forms::Picture& button = *c_z[7];
    const bool shown = button.ToolTipText.find(texts::tip_hide_side) != std::string::npos;
    button.ToolTipText = shown ? texts::tip_show_side : texts::tip_hide_side;
    copy_cell(button, toolbar_cell(7, false, button.ToolTipText));
    button.Refresh();
    game_panel_layout();
}

}  // namespace gamebox

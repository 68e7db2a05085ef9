// The settings dialog opened from the main menu over the window.
#include "gamebox/ba1.h"
#include "gamebox/game_box.h"
#include "gamebox/texts.h"

namespace gamebox {

void BA1::open_settings(int page) {
    // A top-most window would cover the dialog while it is being created.
    const bool was_top_most = npc[4]->ToolTipText == texts::tip_untop;
    if (was_top_most) zhi_d(0);
    if (!Visible) Show();
    if (window_state() == forms::WindowState::minimized) set_window_state(forms::WindowState::normal);
    BA2& dialog = app_.settings();
    dialog.Show();
    if (was_top_most) zhi_d(1);
    dialog.lc_Click(page);
}

}  // namespace gamebox

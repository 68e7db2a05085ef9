// The boss key: Ctrl+S hides the whole program, and the next press brings it back.
#include "gamebox/ba1.h"
#include "gamebox/game_box.h"
#include "gamebox/texts.h"

namespace gamebox {

void BA1::install_boss_key() {
    if (!boss_key_.install([this] { boss_key_pressed(); })) renj.Caption = texts::boss_key_taken;
}

void BA1::boss_key_pressed() {
    if (Visible) {
        tray_.hide(platform_.window_search);
        Hide();
        // Whatever the program had open goes with the window; nothing of it is left on
        // the screen to give the player away.
        app_.settings().Unload();
        app_.menus().Unload();
        app_.adsb().Unload();
        return;
    }
    // The icon comes back only if the key took it away: a window hidden from the tray
    // still has its icon, and a second one would be left behind in the area.
    tray_.show();
    Show();
    if (window_state() == forms::WindowState::minimized) set_window_state(forms::WindowState::normal);
}

}  // namespace gamebox

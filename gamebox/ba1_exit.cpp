// The quit routine every way of quitting goes through.
#include "common/tray_icon.h"
#include "gamebox/ba1.h"
#include "gamebox/game_box.h"

namespace gamebox {

void BA1::ttt_v() {
    tray_.remove();
    boss_key_.remove();
    tray_refresh(platform_.window_search);
    for (forms::Form* form : app_.forms_unloaded_at_exit()) form->Unload();
    // With the corner pop-up showing, the program lives on until it closes.
    if (exit_ad == "1") app_.ba4().Show();
    else app_.ba4().Unload();
}

}  // namespace gamebox

// A second start hands its command line over and ends; the running window comes to the
// front, out of the tray and out of the task bar. The command line itself is not used.
#include "gamebox/ba1.h"

namespace gamebox {

void BA1::Form_LinkExecute(const std::string&) {
    Hide();
    Show();
    if (window_state() == forms::WindowState::minimized) set_window_state(forms::WindowState::normal);
}

}  // namespace gamebox

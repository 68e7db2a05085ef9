// One instance at a time: a second start hands its command line to the running window
// and ends; the running window comes to the front and plays what it was given.
#include "videobox/ba1.h"
#include "videobox/video_box.h"

namespace videobox {

bool BA1::hand_off() {
    if (!instance_.hand_off(command_line_, [this](const std::string& command) { Form_LinkExecute(command); }))
        return false;
    app_.end();
    return true;
}

void BA1::Form_LinkExecute(const std::string& command) {
    Timer3.set_enabled(true);
    // Hidden and shown again, the window comes to the front, also out of the tray.
    Hide();
    Show();
    if (window_state() == forms::WindowState::minimized) set_window_state(forms::WindowState::normal);
    if (command.empty()) return;
    if (compact_mode == 1) jbi_Click();
    bo_but_Click(1);
    l_com(command);
}

void BA1::Form_Unload() { instance_.stop_listening(); }

}  // namespace videobox

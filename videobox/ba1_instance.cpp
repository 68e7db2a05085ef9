// One instance at a time: a second start hands its command line to the running window
// and ends; the running window comes to the front and plays what it was given.
#include "videobox/ba1.h"
#include "videobox/constants.h"
#include "videobox/video_box.h"

namespace videobox {

std::string BA1::instance_address() const { return std::string(product_name) + "|" + name(); }

bool BA1::hand_off() {
    InstanceChannel& channel = platform_.instances;
    if (!channel.previous_instance()) {
        // The window listens only once it knows it is the first, so an instance never
        // hands over to itself and a second one has nothing to withdraw.
        channel.listen(instance_address(), [this](const std::string& command) { Form_LinkExecute(command); });
        listening_ = true;
        return false;
    }
    // Heard or not, this instance ends without a window.
    channel.send(instance_address(), command_line_);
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

void BA1::Form_Unload() {
    if (listening_) platform_.instances.stop_listening(instance_address());
    listening_ = false;
}

}  // namespace videobox

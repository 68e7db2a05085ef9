#pragma once
// The video box as a whole: its forms and what they share.
#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "videobox/ba1.h"
#include "videobox/ba3.h"
#include "videobox/tip_form.h"

namespace videobox {

class VideoBox {
public:
    explicit VideoBox(Platform& platform) : platform(platform), settings_(platform) {}

    // Creates the main window if needed and shows it: 0, or error_control_not_loaded
    // when the window's player control cannot be loaded (the window then stays closed).
    int show_main_window();
    // The main window, created and loaded if it does not exist yet; nothing when its
    // player control cannot be loaded.
    BA1* main_window();
    std::vector<forms::Form*> forms();
    // The settings dialog, loaded when it is first shown.
    BA3& settings() { return settings_; }

    Platform& platform;
    // The program's command line.
    std::string command_line;

private:
    TipForm tip_;
    BA3 settings_;
    std::unique_ptr<BA1> ba1_;
};

}  // namespace videobox

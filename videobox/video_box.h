#pragma once
// The video box as a whole: its forms and what they share.
#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "videobox/ba1.h"

namespace videobox {

class VideoBox {
public:
    explicit VideoBox(Platform& platform) : platform(platform) {}

    // Creates the main window if needed and shows it: 0, or error_control_not_loaded
    // when the window's player control cannot be loaded (the window then stays closed).
    int show_main_window();
    BA1* main_window() { return ba1_.get(); }
    std::vector<forms::Form*> forms();

    Platform& platform;
    // The program's command line.
    std::string command_line;

private:
    std::unique_ptr<BA1> ba1_;
};

}  // namespace videobox

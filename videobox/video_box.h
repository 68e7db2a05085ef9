#pragma once
// The video box as a whole: its forms and what they share.
#include <memory>
#include <string>
#include <vector>

#include "common/adsb.h"
#include "common/ba4.h"
#include "platform/platform.h"
#include "videobox/ba1.h"
#include "videobox/ba3.h"
#include "videobox/tip_form.h"

namespace videobox {

class VideoBox {
public:
    explicit VideoBox(Platform& platform) : platform(platform), settings_(platform), adsb_(platform, videobox_adsb_style), ba4_(platform, videobox_ba4_style) {}

    // Creates the main window if needed and shows it: 0, or error_control_not_loaded
    // when the window's player control cannot be loaded (the window then stays closed).
    // Nothing is shown once the program has ended.
    int show_main_window();
    // The main window, created and loaded if it does not exist yet; nothing when its
    // player control cannot be loaded or the program has ended.
    BA1* main_window();
    std::vector<forms::Form*> forms();
    // The settings dialog, loaded when it is first shown.
    BA3& settings() { return settings_; }
    // The forms the exit procedure unloads before it decides about `ba4`, in order.
    std::vector<forms::Form*> forms_unloaded_at_exit();

    // Ends the program at once, as a second instance does once it has handed its command
    // line over: every form goes, and the start-up routine goes no further.
    void end();
    bool ended() const { return ended_; }

    TipForm& tip() { return tip_; }
    Adsb& adsb() { return adsb_; }
    Ba4& ba4() { return ba4_; }

    Platform& platform;
    // The program's command line.
    std::string command_line;

private:
    TipForm tip_;
    BA3 settings_;
    Adsb adsb_;
    Ba4 ba4_;
    std::unique_ptr<BA1> ba1_;
    bool ended_ = false;
};

}  // namespace videobox

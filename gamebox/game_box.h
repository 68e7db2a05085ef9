#pragma once
// The game box as a whole: its forms and what they share.
#include <memory>
#include <string>
#include <vector>

#include "common/adsb.h"
#include "common/ba4.h"
#include "gamebox/ba1.h"
#include "gamebox/ba2.h"
#include "gamebox/ba3.h"
#include "platform/platform.h"

namespace gamebox {

class GameBox {
public:
    explicit GameBox(Platform& platform)
        : platform(platform), ba2_(*this, platform), adsb_(platform, gamebox_adsb_style), ba4_(platform, gamebox_ba4_style) {}

    // The main window, created and loaded if it does not exist yet; nothing once the
    // program has ended (a second instance ends while its window loads).
    BA1* main_window();
    // The main window if it exists and the program has not ended, never creating it.
    BA1* existing_main_window() { return ended_ ? nullptr : ba1_.get(); }
    // Creates the main window if needed and shows it, unless the program has ended.
    void show_main_window();
    std::vector<forms::Form*> forms();
    // The forms the quit routine unloads before it decides about `ba4`, in order.
    std::vector<forms::Form*> forms_unloaded_at_exit();

    // Ends the program at once, as a second instance does once it has handed its command
    // line over: every form goes, and the start-up routine goes no further.
    void end();
    bool ended() const { return ended_; }

    BA3& menus() { return ba3_; }
    // The settings dialog. The main menu opens it on a page: settings().Show(), then
    // settings().lc_Click(0) for the about page or lc_Click(1) for the options.
    BA2& settings() { return ba2_; }
    Adsb& adsb() { return adsb_; }
    Ba4& ba4() { return ba4_; }

    Platform& platform;
    // The program's command line.
    std::string command_line;

private:
    BA3 ba3_;
    BA2 ba2_;
    Adsb adsb_;
    Ba4 ba4_;
    std::unique_ptr<BA1> ba1_;
    bool ended_ = false;
};

}  // namespace gamebox

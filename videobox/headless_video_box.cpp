/*
 * Drives the video box under the headless driver: start replaces the running instance with a fresh
 * one, second runs a short-lived extra instance, and forms reports the running one's forms.
 */
#include "videobox/headless_video_box.h"

#include <algorithm>

#include "videobox/main_mod.h"

namespace videobox {

void HeadlessVideoBox::start(const std::string& args) {
    // The old instance is destroyed before the new one is built.
    app_.reset();
    app_ = std::make_unique<VideoBox>(platform_);
    app_->command_line = args;
    Main_Mod::Main(*app_);
}

bool HeadlessVideoBox::second(const std::string& args) {
    VideoBox second(platform_);
    second.command_line = args;
    Main_Mod::Main(second);
    const auto forms = second.forms();
    // True when the extra instance ended without any loaded form.
    return std::none_of(forms.begin(), forms.end(), [](const forms::Form* form) { return form->loaded(); });
}

std::vector<forms::Form*> HeadlessVideoBox::forms() { return app_ ? app_->forms() : std::vector<forms::Form*>{}; }

}  // namespace videobox

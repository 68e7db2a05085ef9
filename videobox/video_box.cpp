/*
 * Owns the video box's forms, creating the main window only on demand and unloading all of them
 * when the program ends.
 */
#include "videobox/video_box.h"

#include "platform/components.h"

namespace videobox {

BA1* VideoBox::main_window() {
    if (ended_) return nullptr;
    if (!ba1_) {
        auto player = platform.components.create_player();
        // ba1_ stays empty, so a later call tries again.
        if (!player) return nullptr;
        ba1_ = std::make_unique<BA1>(*this, std::move(player));
        ba1_->Load();
    }
    // Checked again in case loading ended the program.
    return ended_ ? nullptr : ba1_.get();
}

int VideoBox::show_main_window() {
    BA1* window = main_window();
    // Checked before the null window, so an ended program reports 0 rather than an error.
    if (ended_) return 0;
    if (!window) return error_control_not_loaded;
    window->Show();
    return 0;
}

std::vector<forms::Form*> VideoBox::forms() {
    std::vector<forms::Form*> all{&tip_, &adsb_, &ba4_};
    if (ba1_) all.push_back(ba1_.get());
    all.push_back(&settings_);
    return all;
}

std::vector<forms::Form*> VideoBox::forms_unloaded_at_exit() {
    std::vector<forms::Form*> order{&tip_, &adsb_, &settings_};
    if (ba1_) order.push_back(ba1_.get());
    return order;
}

void VideoBox::end() {
    ended_ = true;
    for (forms::Form* form : forms()) form->Unload();
}

}  // namespace videobox

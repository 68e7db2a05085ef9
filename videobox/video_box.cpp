#include "videobox/video_box.h"

#include "platform/components.h"

namespace videobox {

BA1* VideoBox::main_window() {
    if (!ba1_) {
        auto player = platform.components.create_player();
        if (!player) return nullptr;
        ba1_ = std::make_unique<BA1>(platform, tip_, settings_, command_line, std::move(player));
        ba1_->Load();
    }
    return ba1_.get();
}

int VideoBox::show_main_window() {
    BA1* window = main_window();
    if (!window) return error_control_not_loaded;
    window->Show();
    return 0;
}

std::vector<forms::Form*> VideoBox::forms() {
    std::vector<forms::Form*> all{&tip_};
    if (ba1_) all.push_back(ba1_.get());
    all.push_back(&settings_);
    return all;
}

}  // namespace videobox

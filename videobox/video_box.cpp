#include "videobox/video_box.h"

#include "platform/components.h"

namespace videobox {

int VideoBox::show_main_window() {
    if (!ba1_) {
        auto player = platform.components.create_player();
        if (!player) return error_control_not_loaded;
        ba1_ = std::make_unique<BA1>(platform, std::move(player));
    }
    ba1_->Show();
    return 0;
}

std::vector<forms::Form*> VideoBox::forms() {
    std::vector<forms::Form*> all;
    if (ba1_) all.push_back(ba1_.get());
    return all;
}

}  // namespace videobox

#pragma once
// The main window of the video box: the player control and, around it, the panes.
#include <memory>

#include "platform/forms/form.h"
#include "platform/forms/player_host.h"
#include "platform/platform.h"

namespace videobox {

class BA1 : public forms::Form {
public:
    BA1(Platform& platform, std::unique_ptr<Player> player);

    forms::PlayerHost QvodC;

private:
    Platform& platform_;
};

}  // namespace videobox

#pragma once
// The container of the player control on a window: the control's own members are
// reached through player(); position, size and visibility are the container's.
#include <memory>

#include "platform/forms/control.h"
#include "platform/player.h"

namespace forms {

class PlayerHost : public Control {
public:
    PlayerHost(std::string name, std::unique_ptr<Player> player) : Control(std::move(name)), player_(std::move(player)) {}
    Player& player() { return *player_; }

private:
    std::unique_ptr<Player> player_;
};

}  // namespace forms

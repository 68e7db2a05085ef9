#pragma once
// The outside components on the desktop: the player control is a GStreamer playbin
// showing its picture through gtksink.
#include "platform/components.h"
#include "platform/gstreamer/player_options.h"

namespace desktop {

class GstComponents : public Components {
public:
    // Initialises GStreamer; GTK must be initialised before a player is made.
    explicit GstComponents(PlayerOptions options);

    // Any class asked for is the player's: 0 when playbin and its video sink can be
    // made, otherwise the error of an object that cannot be created.
    int try_create(const std::string& class_id) override;
    std::unique_ptr<Player> create_player() override;
    // GStreamer finds its elements in the plugins the system installed; a component
    // file has nothing to register, so nothing is started.
    void register_server(const std::string&) override {}

private:
    PlayerOptions options_;
};

}  // namespace desktop

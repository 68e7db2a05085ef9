#pragma once
// Outside components as a scenario sets them up: the player control may be missing
// (not creatable) or broken (creatable, but a window cannot load it). A started
// registration is taken to succeed.
#include "platform/components.h"
#include "platform/headless/effect_log.h"
#include "platform/headless/simulated_player.h"

namespace headless {

class SimulatedComponents : public Components {
public:
    SimulatedComponents(PlayerState& player, EffectLog& log) : player_(player), log_(log) {}

    int try_create(const std::string& class_id) override;
    std::unique_ptr<Player> create_player() override;
    void register_server(const std::string& path) override;

    bool creatable = true;
    bool loadable = true;

private:
    PlayerState& player_;
    EffectLog& log_;
};

}  // namespace headless

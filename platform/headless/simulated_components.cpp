/*
 * Answers component queries from the scenario's creatable and loadable flags; registering a server
 * logs the path and makes the player both creatable and loadable.
 */
#include "platform/headless/simulated_components.h"

namespace headless {

int SimulatedComponents::try_create(const std::string&) { return creatable ? 0 : error_cannot_create_object; }

std::unique_ptr<Player> SimulatedComponents::create_player() {
    if (!creatable || !loadable) return nullptr;
    return std::make_unique<SimulatedPlayer>(player_, log_);
}

void SimulatedComponents::register_server(const std::string& path) {
    log_.add("register " + path);
    creatable = true;
    loadable = true;
}

}  // namespace headless

#pragma once
// Outside components: whether the player control can be created, the player
// instance of a window, and the registration of a component file.
#include <memory>
#include <string>

#include "platform/player.h"

// Error numbers the start-up routine tells apart.
inline constexpr int error_cannot_create_object = 429;
inline constexpr int error_control_not_loaded = 372;

class Components {
public:
    virtual ~Components() = default;
    // Creates and releases a test object of the class; 0 on success, otherwise the error number.
    virtual int try_create(const std::string& class_id) = 0;
    // The player control of a window, or nothing when it cannot be loaded.
    virtual std::unique_ptr<Player> create_player() = 0;
    // Starts the silent registration of a component file without waiting for it.
    virtual void register_server(const std::string& path) = 0;
};

#pragma once
// Finding other programs' windows by class, and posting mouse moves to them: used
// to sweep icons of ended processes out of the notification area.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/screen.h"

class WindowSearch {
public:
    using Handle = std::uintptr_t;
    struct Version {
        int major = 0, minor = 0;
    };

    virtual ~WindowSearch() = default;
    virtual Version system_version() = 0;
    virtual std::optional<Handle> find_top_level(const std::string& class_name) = 0;
    virtual std::optional<Handle> find_child(Handle parent, const std::string& class_name) = 0;
    virtual Rect client_rect(Handle window) = 0;
    // Posts a mouse move without buttons at (x, y) of the window's client area.
    virtual void post_mouse_move(Handle window, int x, int y) = 0;
};

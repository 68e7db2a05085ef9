#pragma once
#include <optional>

#include "platform/window_search.h"

namespace headless {

// Other programs' windows: none, unless a scenario offers a notification area of a
// given size, reachable the way the shell of the given version nests it.
class OfferedWindows : public WindowSearch {
public:
    Version system_version() override { return version; }
    std::optional<Handle> find_top_level(const std::string& class_name) override;
    std::optional<Handle> find_child(Handle parent, const std::string& class_name) override;
    Rect client_rect(Handle window) override;
    void post_mouse_move(Handle window, int x, int y) override;

    Version version{6, 1};
    // The notification area's size, when there is one.
    std::optional<Rect> tray_area;
    // The window the mouse moves were posted to, and how many.
    Handle swept = 0;
    long moves = 0;
    int last_x = 0, last_y = 0;
};

}  // namespace headless

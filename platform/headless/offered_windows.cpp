/*
 * Simulates a chain of nested windows, with handles 1 to 4 standing for the classes in order,
 * which exists only while tray_area is set. Lookups go one level down per call, and mouse moves
 * posted to a window are only counted and remembered.
 */
#include "platform/headless/offered_windows.h"

#include <array>

namespace headless {
namespace {

// The offered windows, numbered from 1 in their nesting order.
constexpr std::array<const char*, 5> classes = {"", "Shell_TrayWnd", "TrayNotifyWnd", "SysPager", "ToolbarWindow32"};

}  // namespace

std::optional<WindowSearch::Handle> OfferedWindows::find_top_level(const std::string& class_name) {
    if (!tray_area || class_name != classes[1]) return std::nullopt;
    return 1;
}

std::optional<WindowSearch::Handle> OfferedWindows::find_child(Handle parent, const std::string& class_name) {
    // A parent's child is handle parent + 1, so find_child(2, "SysPager") gives 3; handle 4 has no
    // child.
    if (!tray_area || parent + 1 >= classes.size() || class_name != classes[parent + 1]) return std::nullopt;
    return parent + 1;
}

Rect OfferedWindows::client_rect(Handle window) {
    if (!tray_area || window == 0) return {};
    return {0, 0, tray_area->width(), tray_area->height()};
}

void OfferedWindows::post_mouse_move(Handle window, int x, int y) {
    swept = window;
    ++moves;
    last_x = x;
    last_y = y;
}

}  // namespace headless

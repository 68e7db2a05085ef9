/*
 * Keeps one notification-area record for the main window. install fills and adds it, balloon
 * modifies it, hide and show take it out and put it back, and remove deletes it for good. install
 * must come first, since it sets the window, menu and record the others use. Clicks reach clicked
 * through the tray's on_click, which wraps the handler found at install, and remove restores that
 * handler.
 */
#include "common/tray_icon.h"

#include <utility>

#include "platform/utf8.h"
#include "platform/window_search.h"

namespace {

// The record's text fields are fixed arrays with room for a closing NUL.
constexpr std::size_t tip_chars = 127, balloon_chars = 255, title_chars = 63;
constexpr int flags_valid = 23;  // message, icon, tip and balloon fields
constexpr int info_icon = 1;
constexpr int left_up = 514, right_up = 517;

}  // namespace

void TrayIcon::install(forms::Form& window, forms::MenuItem& menu, const std::string& tip) {
    window_ = &window;
    menu_ = &menu;
    // The earlier handler is kept, so clicks this icon does not handle still reach it, and remove
    // can restore it.
    previous_ = std::exchange(tray_.on_click, [this](int message) { clicked(message); });
    // Starts from an empty record, so balloon text from an earlier install does not carry over.
    record_ = {};
    record_.flags = flags_valid;
    record_.callback_message = callback_message;
    record_.tip = utf8::left(tip, tip_chars);
    hidden_ = false;
    tray_.add(record_);
}

void TrayIcon::balloon(const std::string& message) {
    record_.balloon_text = utf8::left(message, balloon_chars);
    record_.balloon_title = utf8::left(balloon_title_, title_chars);
    // The tip is refreshed from the window's current caption along with the balloon.
    if (window_) record_.tip = utf8::left(window_->Caption, tip_chars);
    record_.balloon_icon_flags = info_icon;
    tray_.modify(record_);
}

void TrayIcon::remove() {
    // Flags are cleared, so the removal request carries no fields.
    record_.flags = 0;
    tray_.remove(record_);
    tray_.on_click = std::move(previous_);
}

void TrayIcon::hide(WindowSearch& search) {
    if (hidden_) return;
    tray_.remove(record_);
    hidden_ = true;
    // The area is swept after the removal to clear the stale icon image at once.
    tray_refresh(search);
}

void TrayIcon::show() {
    if (!hidden_) return;
    // Re-adds the same record, balloon fields included, as it was before hide.
    tray_.add(record_);
    hidden_ = false;
}

void TrayIcon::clicked(int mouse_message) {
    if (mouse_message == left_up && window_) {
        // A left click on a minimized window only restores it and is not passed on.
        if (window_->window_state() == forms::WindowState::minimized) {
            window_->set_window_state(forms::WindowState::normal);
            return;
        }
        // Otherwise a left click toggles visibility and then falls through to the earlier handler.
        window_->Visible = !window_->Visible;
    } else if (mouse_message == right_up && window_ && menu_) {
        // A right click pops the menu up at the cursor and is not passed on.
        const auto [x, y] = windows_.cursor(*window_);
        windows_.popup(*window_, *menu_, x, y);
        return;
    }
    // Other messages, and right clicks made before install, go to the earlier handler if there is
    // one.
    if (previous_) previous_(mouse_message);
}

void tray_refresh(WindowSearch& search) {
    const auto tray = search.find_top_level("Shell_TrayWnd");
    if (!tray) return;
    auto area = search.find_child(*tray, "TrayNotifyWnd");
    const WindowSearch::Version version = search.system_version();
    // Only major version 5 goes deeper: with minor above 0 through SysPager, then to
    // ToolbarWindow32. Other versions sweep TrayNotifyWnd itself.
    if (area && version.major == 5) {
        if (version.minor > 0) area = search.find_child(*area, "SysPager");
        if (area) area = search.find_child(*area, "ToolbarWindow32");
    }
    if (!area) return;
    const Rect client = search.client_rect(*area);
    // One move per interior pixel: a 200 × 40 area gets 199 × 39 = 7761 posted moves.
    for (int x = 1; x < client.width(); ++x)
        for (int y = 1; y < client.height(); ++y) search.post_mouse_move(*area, x, y);
}

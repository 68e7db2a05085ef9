/*
 * Puts the program's icon on the desktop. The first add creates either an XEmbed status icon or an
 * AppIndicator, and tips, visibility and clicks then go to whichever one exists.
 */
#include "platform/session/session_tray.h"

#include "platform/session/x11_session.h"

namespace desktop {

void SessionTray::add(const TrayIconRecord& record) {
    // The kind is chosen only while neither icon exists; a later add reuses the icon already made.
    if (!status_icon_ && !indicator_) {
        auto clicked = [this](int mouse_message) { this->clicked(mouse_message); };
        if (xembed_tray_present())
            status_icon_ = std::make_unique<TrayStatusIcon>(icon_, clicked);
        else
            indicator_ = std::make_unique<TrayIndicator>(name_, icon_, clicked);
    }
    set_tip(record.tip);
    set_visible(true);
}

void SessionTray::modify(const TrayIconRecord& record) {
    set_tip(record.tip);
    if (record.balloon_icon_flags != 0 && !record.balloon_text.empty())
        balloons_.show(record.balloon_title, record.balloon_text);
}

void SessionTray::remove(const TrayIconRecord& record) {
    set_visible(false);
    // A record whose flags are still set only hides the icon. Flags of 0 destroy it, so the next
    // add chooses the kind again.
    if (record.flags != 0) return;
    status_icon_.reset();
    indicator_.reset();
}

void SessionTray::set_tip(const std::string& tip) {
    if (status_icon_) status_icon_->set_tip(tip);
    if (indicator_) indicator_->set_tip(tip);
}

void SessionTray::set_visible(bool visible) {
    // visible_ stays false when there is no icon to show.
    visible_ = visible && (status_icon_ || indicator_);
    if (status_icon_) status_icon_->set_visible(visible);
    if (indicator_) indicator_->set_visible(visible);
}

}  // namespace desktop

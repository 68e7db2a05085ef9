#pragma once
// The program's icon on the desktop: in the XEmbed notification area when there is
// one (clicks come back as the program's mouse messages), otherwise as a status
// notifier item whose menu stands for the clicks. Balloons become notifications.
// Removing the icon with its record still valid hides it; adding it back shows it.
#include <functional>
#include <memory>
#include <string>

#include "platform/session/notification_balloons.h"
#include "platform/session/tray_indicator.h"
#include "platform/session/tray_status_icon.h"
#include "platform/tray.h"

namespace desktop {

class SessionTray : public Tray {
public:
    // name: the program's name, as the notification service and the status notifier
    // host list it; icon: an image file or a name of the icon theme.
    SessionTray(std::string name, std::string icon) : name_(std::move(name)), icon_(std::move(icon)), balloons_(name_) {}

    void add(const TrayIconRecord& record) override;
    void modify(const TrayIconRecord& record) override;
    void remove(const TrayIconRecord& record) override;

    // The icon shown now, one of the two kinds, or neither.
    const TrayStatusIcon* status_icon() const { return status_icon_.get(); }
    const TrayIndicator* indicator() const { return indicator_.get(); }
    bool visible() const { return visible_; }

    // Runs after each click was handed on, so that the windows show what it changed.
    std::function<void()> after_event;

private:
    void clicked(int mouse_message) {
        if (on_click) on_click(mouse_message);
        if (after_event) after_event();
    }
    void set_tip(const std::string& tip);
    void set_visible(bool visible);

    std::string name_;
    std::string icon_;
    NotificationBalloons balloons_;
    std::unique_ptr<TrayStatusIcon> status_icon_;
    std::unique_ptr<TrayIndicator> indicator_;
    bool visible_ = false;
};

}  // namespace desktop

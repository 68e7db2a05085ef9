#pragma once
// The tray's balloons as desktop notifications. A balloon is shown only while a
// notification service owns its name on the session bus: asking the bus who owns the
// name answers at once, where sending to an unowned name would start (or wait for)
// a service.
#include <string>

namespace desktop {

class NotificationBalloons {
public:
    // app_name: the program's name as the notification service lists it.
    explicit NotificationBalloons(std::string app_name) : app_name_(std::move(app_name)) {}
    ~NotificationBalloons();
    NotificationBalloons(const NotificationBalloons&) = delete;
    NotificationBalloons& operator=(const NotificationBalloons&) = delete;

    // False when there is no service (or no session bus) and nothing was shown.
    bool show(const std::string& title, const std::string& text);

private:
    std::string app_name_;
    bool initialised_ = false;
};

// Whether a notification service owns org.freedesktop.Notifications on the session bus.
bool notification_service_present();

}  // namespace desktop

#pragma once
// The program's icon in the notification area, tied to its main window: a left
// click shows, hides or restores the window, a right click pops up the main menu,
// and any part of the program can show a balloon with a short message.
#include <functional>
#include <string>

#include "platform/forms/form.h"
#include "platform/forms/menu.h"
#include "platform/tray.h"
#include "platform/window_search.h"
#include "platform/window_system.h"

class TrayIcon {
public:
    // The callback message the icon's clicks arrive with.
    static constexpr int callback_message = 2025;

    // balloon_title: the product name followed by "提示:", as each program spells it.
    TrayIcon(Tray& tray, WindowSystem& windows, std::string balloon_title)
        : tray_(tray), windows_(windows), balloon_title_(std::move(balloon_title)) {}

    void install(forms::Form& window, forms::MenuItem& menu, const std::string& tip);
    void balloon(const std::string& message);
    void remove();
    // Takes the icon out of the notification area, sweeping the area after it, while
    // its clicks stay connected; show() puts it back as it was. An icon that is there
    // is not added a second time.
    void hide(WindowSearch& search);
    void show();

private:
    void clicked(int mouse_message);

    Tray& tray_;
    WindowSystem& windows_;
    std::string balloon_title_;
    TrayIconRecord record_;
    forms::Form* window_ = nullptr;
    forms::MenuItem* menu_ = nullptr;
    bool hidden_ = false;
    std::function<void(int)> previous_;
};

// Sweeps the notification area with mouse moves so that icons of processes that
// ended without removing them disappear at once.
void tray_refresh(WindowSearch& search);

#pragma once
// The icon in the notification area. Clicks on it come back through the callback
// the program installs.
#include <functional>
#include <string>

struct TrayIconRecord {
    int flags = 0;                 // 23 while the icon exists (message, icon, tip and balloon valid)
    int callback_message = 0;      // 2025
    std::string tip;               // up to 127 characters
    std::string balloon_text;      // up to 255 characters
    std::string balloon_title;     // up to 63 characters
    int balloon_icon_flags = 0;    // 1: information icon
};

class Tray {
public:
    virtual ~Tray() = default;
    virtual void add(const TrayIconRecord& record) = 0;
    // Changes the icon; a record with a balloon text shows the balloon.
    virtual void modify(const TrayIconRecord& record) = 0;
    virtual void remove(const TrayIconRecord& record) = 0;
    // Called with the mouse message of a click on the icon (514 left up, 517 right up).
    std::function<void(int mouse_message)> on_click;
};

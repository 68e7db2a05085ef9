#pragma once
// The icon where there is no XEmbed notification area: a status notifier item
// (AppIndicator), which shows a menu of its own instead of passing clicks on. Its menu
// holds the two clicks of the tray icon: the program's caption stands for the left
// button (show or hide the window; also the middle button on the icon) and the menu
// item for the right one (the program pops up its main menu).
#include <gtk/gtk.h>

#include <functional>
#include <string>

typedef struct _AppIndicator AppIndicator;

namespace desktop {

class TrayIndicator {
public:
    TrayIndicator(const std::string& id, const std::string& icon, std::function<void(int)> clicked);
    ~TrayIndicator();
    TrayIndicator(const TrayIndicator&) = delete;
    TrayIndicator& operator=(const TrayIndicator&) = delete;

    void set_visible(bool visible);
    void set_tip(const std::string& tip);
    GtkMenu* menu() const { return menu_; }

private:
    static void on_window_item(GtkMenuItem* item, gpointer data);
    static void on_menu_item(GtkMenuItem* item, gpointer data);

    AppIndicator* indicator_;
    GtkMenu* menu_;
    GtkWidget* window_item_;
    std::function<void(int)> clicked_;
};

}  // namespace desktop

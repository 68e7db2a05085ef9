#pragma once
// The icon in an XEmbed notification area (GtkStatusIcon). Its mouse buttons come back
// as the program's mouse messages when they are released over it: 514 the left
// button, 517 the right one.
#include <gtk/gtk.h>

#include <functional>
#include <string>

namespace desktop {

class TrayStatusIcon {
public:
    TrayStatusIcon(const std::string& icon, std::function<void(int)> clicked);
    ~TrayStatusIcon();
    TrayStatusIcon(const TrayStatusIcon&) = delete;
    TrayStatusIcon& operator=(const TrayStatusIcon&) = delete;

    void set_visible(bool visible);
    void set_tip(const std::string& tip);
    bool embedded() const;
    // Where the area shows the icon, in screen pixels; false before it is shown.
    bool geometry(GdkRectangle& area) const;

private:
    static gboolean on_release(GtkStatusIcon* icon, GdkEventButton* event, gpointer data);

    GtkStatusIcon* icon_;
    std::function<void(int)> clicked_;
};

}  // namespace desktop

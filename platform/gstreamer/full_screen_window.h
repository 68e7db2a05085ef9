#pragma once
// The player's picture over the whole screen: the video widget moves out of the form
// into a full-screen window of its own, and back to the same container and place when
// full screen ends (Escape or a double click in the picture, or the program).
#include <gtk/gtk.h>

namespace desktop {

class FullScreenWindow {
public:
    explicit FullScreenWindow(GtkWidget* video) : video_(video) {}
    ~FullScreenWindow();
    FullScreenWindow(const FullScreenWindow&) = delete;
    FullScreenWindow& operator=(const FullScreenWindow&) = delete;

    void enter();
    void leave();
    bool active() const { return window_ != nullptr; }

private:
    static gboolean on_key(GtkWidget* widget, GdkEventKey* event, gpointer data);
    static gboolean on_button(GtkWidget* widget, GdkEventButton* event, gpointer data);

    GtkWidget* video_;
    GtkWidget* window_ = nullptr;
    GtkWidget* home_ = nullptr;  // the container the widget came from
    int home_x_ = 0, home_y_ = 0;
    bool placed_ = false;  // the container places its children at x, y
};

}  // namespace desktop

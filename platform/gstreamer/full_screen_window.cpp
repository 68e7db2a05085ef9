/*
 * Moves a video widget between its form's container and a borderless full-screen window. enter
 * takes references on the widget and its container, records the x and y child properties when the
 * container has them, and moves the widget into an event box inside a new toplevel window; leave
 * undoes each step. Escape, a double click and the destructor all end full screen through leave.
 */
#include "platform/gstreamer/full_screen_window.h"

namespace desktop {
namespace {

// Containers such as GtkFixed and GtkLayout carry x and y child properties; other containers place
// their children themselves.
bool places_at_point(GtkWidget* container) {
    GObjectClass* type = G_OBJECT_GET_CLASS(container);
    return gtk_container_class_find_child_property(type, "x") && gtk_container_class_find_child_property(type, "y");
}

}  // namespace

FullScreenWindow::~FullScreenWindow() { leave(); }

void FullScreenWindow::enter() {
    if (window_) return;
    // This reference keeps the widget alive between its removal from the container and its
    // addition to the event box.
    g_object_ref(video_);
    home_ = gtk_widget_get_parent(video_);
    if (home_) {
        g_object_ref(home_);
        placed_ = places_at_point(home_);
        if (placed_) gtk_container_child_get(GTK_CONTAINER(home_), video_, "x", &home_x_, "y", &home_y_, nullptr);
        gtk_container_remove(GTK_CONTAINER(home_), video_);
    }
    window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    GtkWidget* events = gtk_event_box_new();
    gtk_container_add(GTK_CONTAINER(events), video_);
    gtk_container_add(GTK_CONTAINER(window_), events);
    gtk_widget_add_events(events, GDK_BUTTON_PRESS_MASK);
    g_signal_connect(window_, "key-press-event", G_CALLBACK(&FullScreenWindow::on_key), this);
    g_signal_connect(events, "button-press-event", G_CALLBACK(&FullScreenWindow::on_button), this);
    GdkRectangle screen{};
    GdkMonitor* monitor = gdk_display_get_primary_monitor(gdk_display_get_default());
    if (!monitor) monitor = gdk_display_get_monitor(gdk_display_get_default(), 0);
    if (monitor) gdk_monitor_get_geometry(monitor, &screen);
    // Without a window manager the full-screen request is not carried out; the window
    // then covers the monitor by its own size and place.
    gtk_window_move(GTK_WINDOW(window_), screen.x, screen.y);
    gtk_window_set_default_size(GTK_WINDOW(window_), screen.width, screen.height);
    gtk_window_set_decorated(GTK_WINDOW(window_), FALSE);
    gtk_window_fullscreen(GTK_WINDOW(window_));
    gtk_widget_show_all(window_);
    gtk_window_present(GTK_WINDOW(window_));
}

void FullScreenWindow::leave() {
    if (!window_) return;
    // window_ is cleared first, so a call to leave made during the teardown returns at once.
    GtkWidget* window = window_;
    window_ = nullptr;
    // The widget leaves the event box before the window is destroyed, so destroying the window
    // does not take the widget with it.
    gtk_container_remove(GTK_CONTAINER(gtk_widget_get_parent(video_)), video_);
    gtk_widget_destroy(window);
    if (home_) {
        gtk_container_add(GTK_CONTAINER(home_), video_);
        if (placed_) gtk_container_child_set(GTK_CONTAINER(home_), video_, "x", home_x_, "y", home_y_, nullptr);
        g_object_unref(home_);
        home_ = nullptr;
    }
    g_object_unref(video_);
}

gboolean FullScreenWindow::on_key(GtkWidget*, GdkEventKey* event, gpointer data) {
    // Other keys go on to the window's usual handling.
    if (event->keyval != GDK_KEY_Escape) return FALSE;
    static_cast<FullScreenWindow*>(data)->leave();
    return TRUE;
}

gboolean FullScreenWindow::on_button(GtkWidget*, GdkEventButton* event, gpointer data) {
    // A double click arrives as GDK_2BUTTON_PRESS after its two single presses, which pass
    // through.
    if (event->type != GDK_2BUTTON_PRESS) return FALSE;
    static_cast<FullScreenWindow*>(data)->leave();
    return TRUE;
}

}  // namespace desktop

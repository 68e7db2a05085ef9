/*
 * Carries out the window-system requests of borderless forms on their GTK windows. Each form is
 * looked up through the shared FormWindows, and nothing happens when it has no window. Moves and
 * resizes by the mouse take the button, the screen position and the timestamp from the event being
 * handled, or the pointer position when there is no event. Capture is only recorded in
 * FormWindows. The rounded region and the pop-up menu sync FormWindows before looking the window
 * up.
 */
#include "platform/gtk/gtk_window_system.h"

#include <gtk/gtk.h>

#include <optional>

#include "platform/gtk/form_window.h"
#include "platform/gtk/popup_menu.h"
#include "platform/gtk/window_region.h"

namespace desktop {

namespace {

// The edge or corner a border hit-test code names.
std::optional<GdkWindowEdge> edge_of(int hit_test) {
    // Codes 10 to 17 give the four edges and the four corners. Any other code gives nullopt, and
    // begin_resize then does nothing.
    switch (hit_test) {
        case 10: return GDK_WINDOW_EDGE_WEST;
        case 11: return GDK_WINDOW_EDGE_EAST;
        case 12: return GDK_WINDOW_EDGE_NORTH;
        case 13: return GDK_WINDOW_EDGE_NORTH_WEST;
        case 14: return GDK_WINDOW_EDGE_NORTH_EAST;
        case 15: return GDK_WINDOW_EDGE_SOUTH;
        case 16: return GDK_WINDOW_EDGE_SOUTH_WEST;
        case 17: return GDK_WINDOW_EDGE_SOUTH_EAST;
        default: return std::nullopt;
    }
}

// The button held and the pointer on the screen, from the event being handled when
// there is one.
struct Grab {
    // These defaults hold when no event is current: button 1 and GDK_CURRENT_TIME as the
    // timestamp.
    int button = 1;
    int x = 0, y = 0;
    guint32 time = GDK_CURRENT_TIME;
};

Grab current_grab(GtkWindow* window) {
    Grab grab;
    GdkEvent* event = gtk_get_current_event();
    // A current event supplies the button, the root coordinates and the time; an event with no
    // button, or with button 0, keeps button 1. The event returned is a copy and is freed here.
    if (event) {
        guint button = 0;
        if (gdk_event_get_button(event, &button) && button != 0) grab.button = static_cast<int>(button);
        double x = 0, y = 0;
        if (gdk_event_get_root_coords(event, &x, &y)) {
            grab.x = static_cast<int>(x);
            grab.y = static_cast<int>(y);
        }
        grab.time = gdk_event_get_time(event);
        gdk_event_free(event);
        return grab;
    }
    // With no event, only the pointer's screen position is queried, and the button and time keep
    // their defaults.
    GdkSeat* seat = gdk_display_get_default_seat(gtk_widget_get_display(GTK_WIDGET(window)));
    gdk_device_get_position(gdk_seat_get_pointer(seat), nullptr, &grab.x, &grab.y);
    return grab;
}

}  // namespace

void GtkWindowSystem::begin_resize(forms::Form& form, int hit_test) {
    FormWindow* window = windows_.window_of(form);
    const auto edge = edge_of(hit_test);
    // An unknown hit-test code, or a form with no window, leaves the request ignored.
    if (!window || !edge) return;
    const Grab grab = current_grab(window->window());
    gtk_window_begin_resize_drag(window->window(), *edge, grab.button, grab.x, grab.y, grab.time);
}

void GtkWindowSystem::begin_move(forms::Form& form) {
    FormWindow* window = windows_.window_of(form);
    if (!window) return;
    const Grab grab = current_grab(window->window());
    gtk_window_begin_move_drag(window->window(), grab.button, grab.x, grab.y, grab.time);
}

// Capturing a form records it with no control; no GTK grab is made here.
void GtkWindowSystem::set_capture(forms::Form& form) { windows_.capture = {&form, nullptr}; }

void GtkWindowSystem::set_capture(forms::Control& control) {
    // When the control's form is not found, the existing capture is left unchanged.
    if (forms::Form* form = windows_.form_of(control)) windows_.capture = {form, &control};
}

void GtkWindowSystem::release_capture() { windows_.capture = {}; }

void GtkWindowSystem::set_topmost(forms::Form& form, bool on) {
    // TopMost is set on the form even when it has no window yet.
    form.TopMost = on;
    if (FormWindow* window = windows_.window_of(form)) gtk_window_set_keep_above(window->window(), on);
}

void GtkWindowSystem::set_round_region(forms::Form& form, int width, int height, int ellipse_width,
                                       int ellipse_height) {
    windows_.sync();
    if (FormWindow* window = windows_.window_of(form))
        window->set_shape(round_region(width, height, ellipse_width, ellipse_height));
}

void GtkWindowSystem::popup(forms::Form& form, forms::MenuItem& menu, int x, int y) {
    windows_.sync();
    FormWindow* window = windows_.window_of(form);
    // No menu appears when the form has no window, or when its window has no content window to
    // anchor the menu to.
    if (!window || !window->content()) return;
    // After an item's Click runs, the windows are synced so that form changes made by the handler
    // show.
    GtkWidget* popup = make_popup_menu(menu, [this] { windows_.sync(); });
    // A 1 x 1 rectangle at (x, y) in content coordinates, with both gravities north-west, puts the
    // menu's top-left corner at that point.
    const GdkRectangle at{x, y, 1, 1};
    GdkEvent* event = gtk_get_current_event();
    gtk_menu_popup_at_rect(GTK_MENU(popup), window->content(), &at, GDK_GRAVITY_NORTH_WEST, GDK_GRAVITY_NORTH_WEST,
                           event);
    if (event) gdk_event_free(event);
}

std::pair<int, int> GtkWindowSystem::cursor(forms::Form& form) {
    FormWindow* window = windows_.window_of(form);
    // The position is relative to the content window, and it is (0, 0) when there is none.
    if (!window || !window->content()) return {0, 0};
    GdkSeat* seat = gdk_display_get_default_seat(gdk_window_get_display(window->content()));
    int x = 0, y = 0;
    gdk_window_get_device_position(window->content(), gdk_seat_get_pointer(seat), &x, &y, nullptr);
    return {x, y};
}

}  // namespace desktop

#pragma once
// One form's window: undecorated, drawn from the model, with the form's browser panes
// and player as native widgets at their controls' places. Mouse and keys go to the
// form and its controls as the behaviour expects them.
#include <gtk/gtk.h>

#include <map>
#include <memory>
#include <utility>
#include <optional>

#include "platform/forms/form.h"

namespace desktop {

class FormWindows;

class FormWindow {
public:
    FormWindow(forms::Form& form, FormWindows& windows);
    ~FormWindow();
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    // Brings the window in line with its form.
    void sync();
    void hide();
    // Draws what is waiting to be drawn now, without the main loop.
    void paint_now();
    GtkWindow* window() const { return GTK_WINDOW(window_); }
    // The drawing area's window, where the mouse is and menus are placed.
    GdkWindow* content() const;
    // The shape the window keeps to (nothing: its rectangle); applied now and kept.
    void set_shape(cairo_region_t* region);

private:
    static gboolean on_draw(GtkWidget*, cairo_t* cr, gpointer self);
    static gboolean on_button(GtkWidget*, GdkEventButton* event, gpointer self);
    static gboolean on_motion(GtkWidget*, GdkEventMotion* event, gpointer self);
    // Whether the keyboard focus is in one of the form's browser panes, whose keys are the page's.
    bool focus_in_pane();
    static gboolean on_key(GtkWidget*, GdkEventKey* event, gpointer self);
    static gboolean on_configure(GtkWidget*, GdkEventConfigure* event, gpointer self);
    static gboolean on_delete(GtkWidget*, GdkEvent*, gpointer self);
    static gboolean on_window_state(GtkWidget*, GdkEventWindowState* event, gpointer self);

    void press(const GdkEventButton& event);
    void release(const GdkEventButton& event);
    void motion(const GdkEventMotion& event);
    // Where mouse events go now: the holder of the capture on this form, the control
    // that got the press while a button is down, or what lies under the pointer.
    forms::Control* target_at(int x, int y, bool& to_form);
    void deliver(forms::Control* control, void (*raise)(forms::Control&, const forms::MouseEvent&),
                 void (*raise_form)(forms::Form&, const forms::MouseEvent&), forms::MouseEvent event);
    void sync_native_views();
    // Pictures that lie over a native view get a widget of their own above it.
    void sync_overlays();
    static gboolean on_draw_overlay(GtkWidget*, cairo_t* cr, gpointer overlay);
    // A point of the screen in the window's pixels.
    std::pair<double, double> local(double x_root, double y_root) const;
    void update_cursor(int x, int y);

    forms::Form& form_;
    FormWindows& windows_;
    GtkWidget* window_;
    GtkWidget* layout_;
    // Each native view sits in a box of its own that shows only the part of it its
    // holder lets show.
    std::map<const forms::Control*, GtkWidget*> clips_;
    struct Overlay {
        FormWindow* window;
        const forms::Control* control;
        GtkWidget* widget;
    };
    std::map<const forms::Control*, std::unique_ptr<Overlay>> overlays_;
    cairo_region_t* shape_ = nullptr;
    // The press that Click and MouseUp refer to.
    bool pressed_ = false;
    forms::Control* press_control_ = nullptr;
    bool press_on_form_ = false;
    // What was last given to the window, so that the window's own moves can be told apart.
    int x_ = 0, y_ = 0, width_ = 0, height_ = 0;
    bool shown_ = false;
    // Whether the window was last asked to stay above others; each change is a message to the window manager.
    std::optional<bool> topmost_;
    std::optional<forms::WindowState> state_;
    // The state a minimised window goes back to.
    forms::WindowState restore_state_ = forms::WindowState::normal;
    forms::Pointer cursor_ = forms::Pointer::normal;
};

}  // namespace desktop

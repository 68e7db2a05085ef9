/*
 * Keeps one form's undecorated GTK window in step with the form and turns GTK input into the
 * form's events. sync sends title, position, size, keep-above, visibility and minimised state to
 * the window only where they differ from what it last sent, then places native views in clip
 * layouts and raises drawing areas over them for controls that must show on top. Mouse handlers
 * turn screen coordinates into window pixels, pick a target from the capture, the pending press or
 * a hit test, and shift the event into that control's coordinates. Every handler that runs form
 * code brackets it with begin_delivery and end_delivery, so FormWindows resyncs once the code
 * returns. x_, y_, width_ and height_ let on_configure tell moves made by the window system from
 * answers to the form's own requests.
 */
#include "platform/gtk/form_window.h"

#include "platform/forms/player_host.h"
#include "platform/forms/units.h"
#include "platform/forms/web_pane.h"
#include "platform/gtk/control_placement.h"
#include "platform/gtk/form_painter.h"
#include "platform/gtk/form_windows.h"
#include "platform/gtk/key_codes.h"
#include "platform/gtk/native_view.h"

#include <algorithm>
#include <vector>

namespace desktop {

namespace {

// The control's top-left corner in the window's pixels, whether it shows or not.
std::pair<int, int> origin(const forms::Control& control) {
    // Adds the offsets of every container up the chain: a control at Left 5 inside a container at
    // Left 20 inside the form gives x 25.
    int x = control.Left, y = control.Top;
    for (const forms::Control* c = control.Container; c; c = c->Container) {
        x += c->Left;
        y += c->Top;
    }
    return {x, y};
}

// Uses GDK's button numbering; buttons 4 and above map to none.
forms::MouseButton button_of(guint button) {
    switch (button) {
        case 1: return forms::MouseButton::left;
        case 2: return forms::MouseButton::middle;
        case 3: return forms::MouseButton::right;
        default: return forms::MouseButton::none;
    }
}

// The buttons held, as a move reports them.
forms::MouseButton held(guint state) {
    // Builds a bit set from the MouseButton values, so two held buttons give both flags at once;
    // with none held the result is the value zero.
    int buttons = 0;
    if (state & GDK_BUTTON1_MASK) buttons |= static_cast<int>(forms::MouseButton::left);
    if (state & GDK_BUTTON3_MASK) buttons |= static_cast<int>(forms::MouseButton::right);
    if (state & GDK_BUTTON2_MASK) buttons |= static_cast<int>(forms::MouseButton::middle);
    return static_cast<forms::MouseButton>(buttons);
}

// Returns CSS cursor names, which gdk_cursor_new_from_name looks up; normal falls through to
// "default".
const char* cursor_name(forms::Pointer pointer) {
    switch (pointer) {
        case forms::Pointer::size_nesw: return "nesw-resize";
        case forms::Pointer::size_ns: return "ns-resize";
        case forms::Pointer::size_nwse: return "nwse-resize";
        case forms::Pointer::size_we: return "ew-resize";
        case forms::Pointer::normal: break;
    }
    return "default";
}

// Yields a widget only for a WebPane or PlayerHost whose service is a NativeView; everything else
// gives nullptr and is skipped by sync_native_views.
GtkWidget* native_widget(forms::Control& control) {
    NativeView* view = nullptr;
    if (auto* pane = dynamic_cast<forms::WebPane*>(&control))
        view = dynamic_cast<NativeView*>(&pane->browser());
    else if (auto* host = dynamic_cast<forms::PlayerHost*>(&control))
        view = dynamic_cast<NativeView*>(&host->player());
    return view ? view->widget() : nullptr;
}

}  // namespace

// layout_ is app-paintable so on_draw paints the form onto it, and focusable so press can take
// keyboard focus from a browser pane.
FormWindow::FormWindow(forms::Form& form, FormWindows& windows)
    : form_(form),
      windows_(windows),
      window_(gtk_window_new(GTK_WINDOW_TOPLEVEL)),
      layout_(gtk_layout_new(nullptr, nullptr)) {
    // Takes ownership of the floating reference; the destructor's gtk_widget_destroy and
    // g_object_unref pair releases it.
    g_object_ref_sink(window_);
    gtk_window_set_decorated(GTK_WINDOW(window_), FALSE);
    gtk_window_set_resizable(GTK_WINDOW(window_), TRUE);
    gtk_widget_set_app_paintable(layout_, TRUE);
    gtk_widget_set_can_focus(layout_, TRUE);
    gtk_widget_add_events(
        layout_, GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK | GDK_POINTER_MOTION_MASK | GDK_KEY_PRESS_MASK);
    gtk_container_add(GTK_CONTAINER(window_), layout_);
    // Every handler gets this as data, which lets the destructor disconnect them all by data.
    g_signal_connect(layout_, "draw", G_CALLBACK(on_draw), this);
    g_signal_connect(layout_, "button-press-event", G_CALLBACK(on_button), this);
    g_signal_connect(layout_, "button-release-event", G_CALLBACK(on_button), this);
    g_signal_connect(layout_, "motion-notify-event", G_CALLBACK(on_motion), this);
    g_signal_connect(window_, "key-press-event", G_CALLBACK(on_key), this);
    g_signal_connect(window_, "configure-event", G_CALLBACK(on_configure), this);
    g_signal_connect(window_, "delete-event", G_CALLBACK(on_delete), this);
    g_signal_connect(window_, "window-state-event", G_CALLBACK(on_window_state), this);
    gtk_widget_show(layout_);
}

FormWindow::~FormWindow() {
    // Disconnecting first keeps handlers from running on a half-torn-down object while the window
    // is destroyed below.
    g_signal_handlers_disconnect_by_data(window_, this);
    g_signal_handlers_disconnect_by_data(layout_, this);
    // The native views belong to their services and outlive the window.
    for (auto& [control, clip] : clips_) {
        // Destroying a container destroys its children, so the native widgets are detached from
        // their clips before the window goes.
        GList* children = gtk_container_get_children(GTK_CONTAINER(clip));
        for (GList* c = children; c; c = c->next) gtk_container_remove(GTK_CONTAINER(clip), GTK_WIDGET(c->data));
        g_list_free(children);
    }
    gtk_widget_destroy(window_);
    g_object_unref(window_);
    // shape_ is owned here once set_shape has taken it.
    if (shape_) cairo_region_destroy(shape_);
}

// The layout's bin window holds its children and drawing, so pointer positions and cursors refer
// to it.
GdkWindow* FormWindow::content() const { return gtk_layout_get_bin_window(GTK_LAYOUT(layout_)); }

void FormWindow::hide() {
    gtk_widget_hide(window_);
    // Clearing shown_ lets the next sync show the window again if the form is still visible.
    shown_ = false;
}

// Does nothing before the window is realised or while it is hidden.
void FormWindow::paint_now() {
    GdkWindow* window = gtk_widget_get_window(window_);
    if (!window || !shown_) return;
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    gdk_window_process_updates(window, TRUE);
    G_GNUC_END_IGNORE_DEPRECATIONS
    gdk_display_flush(gdk_window_get_display(window));
}

// Takes ownership of region and frees the previous one; a null region removes the shape. The input
// shape is set too, so clicks outside the shape fall through.
void FormWindow::set_shape(cairo_region_t* region) {
    if (shape_) cairo_region_destroy(shape_);
    shape_ = region;
    gtk_widget_shape_combine_region(window_, shape_);
    gtk_widget_input_shape_combine_region(window_, shape_);
}

void FormWindow::sync() {
    // The title may still be null before it is first set, so it is compared only when present.
    if (gtk_window_get_title(window()) == nullptr || form_.Caption != gtk_window_get_title(window()))
        gtk_window_set_title(window(), form_.Caption.c_str());
    const int x = forms::to_pixels(form_.Left), y = forms::to_pixels(form_.Top);
    // GTK needs a positive size, so a form of Width 0 still asks for a window 1 pixel wide.
    const int width = std::max(forms::to_pixels(form_.Width), 1), height = std::max(forms::to_pixels(form_.Height), 1);
    if (x != x_ || y != y_) gtk_window_move(window(), x, y);
    if (width != width_ || height != height_) gtk_window_resize(window(), width, height);
    // These are the values on_configure compares against to recognise the window's answers to
    // these requests.
    x_ = x;
    y_ = y;
    width_ = width;
    height_ = height;
    // topmost_ starts empty, so the first sync always sends the flag.
    if (topmost_ != form_.TopMost) gtk_window_set_keep_above(window(), form_.TopMost);
    topmost_ = form_.TopMost;

    const bool visible = form_.loaded() && form_.Visible;
    if (visible && !shown_) gtk_widget_show(window_);
    if (!visible && shown_) gtk_widget_hide(window_);
    shown_ = visible;
    // Only minimising and its reversal reach the window; on minimising, the state before it is
    // kept for on_window_state to restore, or normal when none was sent yet.
    if (visible && state_ != form_.window_state()) {
        if (form_.window_state() == forms::WindowState::minimized) {
            restore_state_ = state_.value_or(forms::WindowState::normal);
            gtk_window_iconify(window());
        } else if (state_ == forms::WindowState::minimized)
            gtk_window_deiconify(window());
        state_ = form_.window_state();
    }
    // Native views are placed first because sync_overlays counts only natives that already have a
    // clip.
    sync_native_views();
    sync_overlays();
    gtk_widget_queue_draw(layout_);
}

// Walks the controls lowest first, so a windowed control counts as covering only natives that lie
// below it. Boxes that merely touch do not overlap: a control with x1 40 and a native with x0 40
// gives no overlay.
void FormWindow::sync_overlays() {
    std::vector<Box> natives;
    std::vector<const forms::Control*> raised;
    for (const forms::Control* c : stacking_order(form_)) {
        const auto at = place(form_, *c);
        if (!at || at->shown.empty()) continue;
        if (is_native(*c)) {
            const auto clip = clips_.find(c);
            if (clip != clips_.end()) natives.push_back(at->shown);
            continue;
        }
        if (is_windowless(*c)) continue;
        // What a raised control holds is drawn with it.
        bool inside_raised = false;
        for (const forms::Control* holder = c->Container; holder && !inside_raised; holder = holder->Container)
            inside_raised = std::find(raised.begin(), raised.end(), holder) != raised.end();
        if (inside_raised) continue;
        const Box& b = at->shown;
        const bool covers = std::any_of(natives.begin(), natives.end(), [&](const Box& n) {
            return b.x0 < n.x1 && n.x0 < b.x1 && b.y0 < n.y1 && n.y0 < b.y1;
        });
        if (covers) raised.push_back(c);
    }
    // Overlays no longer needed are hidden, not destroyed, and are reused when their control rises
    // again.
    for (auto& [control, overlay] : overlays_)
        if (std::find(raised.begin(), raised.end(), control) == raised.end()) gtk_widget_hide(overlay->widget);
    for (const forms::Control* c : raised) {
        // One drawing area per control, created on first need and put into the layout at the
        // control's shown box.
        auto& overlay = overlays_[c];
        if (!overlay) {
            overlay = std::make_unique<Overlay>(Overlay{this, c, gtk_drawing_area_new()});
            g_signal_connect(overlay->widget, "draw", G_CALLBACK(on_draw_overlay), overlay.get());
            gtk_layout_put(GTK_LAYOUT(layout_), overlay->widget, 0, 0);
        }
        // The loop above kept only controls whose placement exists and shows, so dereferencing it
        // here is valid.
        const Box b = place(form_, *c)->shown;
        gtk_layout_move(GTK_LAYOUT(layout_), overlay->widget, b.x0, b.y0);
        gtk_widget_set_size_request(overlay->widget, b.x1 - b.x0, b.y1 - b.y0);
        gtk_widget_show(overlay->widget);
        // Raising its GdkWindow stacks the overlay above the native clips; the window exists only
        // once the widget is realised.
        if (GdkWindow* window = gtk_widget_get_window(overlay->widget)) gdk_window_raise(window);
        gtk_widget_queue_draw(overlay->widget);
    }
}

gboolean FormWindow::on_draw_overlay(GtkWidget*, cairo_t* cr, gpointer data) {
    const auto& overlay = *static_cast<Overlay*>(data);
    const auto at = place(overlay.window->form_, *overlay.control);
    if (!at) return TRUE;
    // Shifts window pixels to the overlay's own: with shown.x0 at 40, what paint_control draws at
    // window x 40 lands at overlay x 0.
    cairo_translate(cr, -at->shown.x0, -at->shown.y0);
    paint_control(cr, overlay.window->form_, *overlay.control);
    // TRUE stops further draw handlers from painting over the control.
    return TRUE;
}

std::pair<double, double> FormWindow::local(double x_root, double y_root) const {
    int x = 0, y = 0;
    // Before the window is realised the origin stays 0,0 and the screen position comes back
    // unchanged.
    if (GdkWindow* window = content()) gdk_window_get_origin(window, &x, &y);
    return {x_root - x, y_root - y};
}

void FormWindow::sync_native_views() {
    for (forms::Control* control : form_.controls()) {
        GtkWidget* widget = native_widget(*control);
        if (!widget) continue;
        // Each native widget sits in a clip layout created once for its control and kept in
        // clips_.
        GtkWidget*& clip = clips_[control];
        if (!clip) {
            clip = gtk_layout_new(nullptr, nullptr);
            gtk_layout_put(GTK_LAYOUT(clip), widget, 0, 0);
            gtk_layout_put(GTK_LAYOUT(layout_), clip, 0, 0);
        }
        const auto at = place(form_, *control);
        if (!at || at->shown.empty()) {
            gtk_widget_hide(clip);
            continue;
        }
        gtk_layout_move(GTK_LAYOUT(layout_), clip, at->shown.x0, at->shown.y0);
        gtk_widget_set_size_request(clip, at->shown.x1 - at->shown.x0, at->shown.y1 - at->shown.y0);
        // The widget is placed at its own box relative to the shown part, so the clip cuts what
        // its holder hides: own.x0 10 and shown.x0 30 put it at x -20, its first 20 pixels out of
        // view.
        gtk_layout_move(GTK_LAYOUT(clip), widget, at->own.x0 - at->shown.x0, at->own.y0 - at->shown.y0);
        gtk_widget_set_size_request(widget, at->own.x1 - at->own.x0, at->own.y1 - at->own.y0);
        gtk_widget_show(widget);
        gtk_widget_show(clip);
    }
}

gboolean FormWindow::on_draw(GtkWidget*, cairo_t* cr, gpointer self) {
    paint_form(cr, static_cast<FormWindow*>(self)->form_);
    // FALSE lets GtkLayout's own handler run, which draws the clips and overlays over the painted
    // form.
    return FALSE;
}

gboolean FormWindow::on_button(GtkWidget*, GdkEventButton* event, gpointer self) {
    auto& window = *static_cast<FormWindow*>(self);
    FormWindows& windows = window.windows_;
    // While delivering, a form unloaded by its own handler keeps its window hidden rather than
    // destroyed under this code; end_delivery then resyncs.
    windows.begin_delivery();
    if (event->type == GDK_BUTTON_RELEASE)
        window.release(*event);
    else
        window.press(*event);
    windows.end_delivery();
    return TRUE;
}

gboolean FormWindow::on_motion(GtkWidget*, GdkEventMotion* event, gpointer self) {
    auto& window = *static_cast<FormWindow*>(self);
    FormWindows& windows = window.windows_;
    windows.begin_delivery();
    window.motion(*event);
    windows.end_delivery();
    return TRUE;
}

bool FormWindow::focus_in_pane() {
    GtkWidget* focus = gtk_window_get_focus(window());
    if (!focus) return false;
    // The focus is in a pane when it is the pane's clip or anything inside it.
    for (const auto& [control, clip] : clips_)
        if (dynamic_cast<const forms::WebPane*>(control) && (focus == clip || gtk_widget_is_ancestor(focus, clip)))
            return true;
    return false;
}

gboolean FormWindow::on_key(GtkWidget*, GdkEventKey* event, gpointer self) {
    auto& window = *static_cast<FormWindow*>(self);
    const int code = windows_key_code(event->keyval);
    // Unmapped keys, forms without KeyDown and keys meant for a focused browser pane return FALSE
    // so GTK handles them as usual.
    if (code == 0 || !window.form_.KeyDown || window.focus_in_pane()) return FALSE;
    FormWindows& windows = window.windows_;
    windows.begin_delivery();
    window.form_.KeyDown(code, shift_state(event->state));
    windows.end_delivery();
    return TRUE;
}

gboolean FormWindow::on_configure(GtkWidget*, GdkEventConfigure* event, gpointer self) {
    auto& window = *static_cast<FormWindow*>(self);
    forms::Form& form = window.form_;
    // A move or resize the window system made (a drag, a resize by the border) goes
    // back to the form; the window's answers to the form's own requests change nothing.
    int x = event->x, y = event->y;
    // The window's position as GTK reports it replaces the event's.
    gtk_window_get_position(window.window(), &x, &y);
    if (x != window.x_ || y != window.y_) {
        window.x_ = x;
        window.y_ = y;
        // A move only updates Left and Top, with no form code run.
        form.Left = forms::to_twips(x);
        form.Top = forms::to_twips(y);
    }
    if (event->width != window.width_ || event->height != window.height_) {
        window.width_ = event->width;
        window.height_ = event->height;
        FormWindows& windows = window.windows_;
        windows.begin_delivery();
        // A resize goes through Move so the form's own code reacts, bracketed like any other
        // delivery.
        form.Move(form.Left, form.Top, forms::to_twips(event->width), forms::to_twips(event->height));
        windows.end_delivery();
    }
    return FALSE;
}

// TRUE stops GTK's default handling, which would destroy the window.
gboolean FormWindow::on_delete(GtkWidget*, GdkEvent*, gpointer) {
    // The skinned windows close through their own buttons only.
    return TRUE;
}

gboolean FormWindow::on_window_state(GtkWidget*, GdkEventWindowState* event, gpointer self) {
    auto& window = *static_cast<FormWindow*>(self);
    // A minimised window the user brought back from the task bar is the form restored.
    const bool iconified = (event->new_window_state & GDK_WINDOW_STATE_ICONIFIED) != 0;
    // Acts only when the form still thinks it is minimised, so a deiconify that sync itself asked
    // for changes nothing.
    if ((event->changed_mask & GDK_WINDOW_STATE_ICONIFIED) && !iconified &&
        window.form_.window_state() == forms::WindowState::minimized) {
        FormWindows& windows = window.windows_;
        windows.begin_delivery();
        // Setting state_ first leaves the sync at end_delivery nothing to send to the window.
        window.state_ = window.restore_state_;
        window.form_.set_window_state(window.restore_state_);
        windows.end_delivery();
    }
    return FALSE;
}

forms::Control* FormWindow::target_at(int x, int y, bool& to_form) {
    // A capture held on another form is ignored here; control nullptr with to_form true means the
    // form itself.
    const FormWindows::Capture capture = windows_.capture;
    if (capture.form == &form_) {
        to_form = capture.control == nullptr;
        return capture.control;
    }
    if (pressed_) {
        to_form = press_on_form_;
        return press_control_;
    }
    forms::Control* control = control_at(form_, x, y);
    to_form = control == nullptr;
    return control;
}

// Controls get coordinates relative to their own corner: a point at window (30, 40) on a control
// with origin (25, 10) arrives as (5, 30). The form gets window pixels unchanged.
void FormWindow::deliver(forms::Control* control, void (*raise)(forms::Control&, const forms::MouseEvent&),
                         void (*raise_form)(forms::Form&, const forms::MouseEvent&), forms::MouseEvent event) {
    if (control) {
        const auto [ox, oy] = origin(*control);
        event.x -= static_cast<float>(ox);
        event.y -= static_cast<float>(oy);
        raise(*control, event);
    } else {
        raise_form(form_, event);
    }
}

void FormWindow::press(const GdkEventButton& event) {
    // Root coordinates are used because event.x is relative to whichever GdkWindow got the event,
    // which may be an overlay's.
    const auto [ex, ey] = local(event.x_root, event.y_root);
    const int x = static_cast<int>(ex), y = static_cast<int>(ey);
    // Taking focus from a browser pane lets later keys reach the form through on_key.
    gtk_widget_grab_focus(layout_);
    // GDK sends this after the second ordinary press; it goes to the control under the pointer,
    // ignoring capture, and reaches the form only when no control is there.
    if (event.type == GDK_2BUTTON_PRESS) {
        forms::Control* control = control_at(form_, x, y);
        if (control && control->DblClick)
            control->DblClick();
        else if (!control && form_.DblClick)
            form_.DblClick();
        return;
    }
    // Triple-press events end here.
    if (event.type != GDK_BUTTON_PRESS) return;
    // A press whose release the system took (a move or resize by the mouse) is over.
    pressed_ = false;
    bool to_form = false;
    forms::Control* control = target_at(x, y, to_form);
    pressed_ = true;
    press_control_ = control;
    press_on_form_ = to_form;
    const forms::MouseEvent e{button_of(event.button), shift_state(event.state), static_cast<float>(ex),
                              static_cast<float>(ey)};
    deliver(
        control,
        [](forms::Control& c, const forms::MouseEvent& m) {
            if (c.MouseDown) c.MouseDown(m);
        },
        [](forms::Form& f, const forms::MouseEvent& m) {
            if (f.MouseDown) f.MouseDown(m);
        },
        e);
}

void FormWindow::release(const GdkEventButton& event) {
    const auto [ex, ey] = local(event.x_root, event.y_root);
    const int x = static_cast<int>(ex), y = static_cast<int>(ey);
    bool to_form = false;
    // The target is chosen before pressed_ clears, so the release goes to the capture holder or
    // the control that got the press.
    forms::Control* control = target_at(x, y, to_form);
    // The press is saved before it is cleared because the click test below runs after MouseUp.
    const bool was_pressed = pressed_;
    forms::Control* pressed_control = press_control_;
    const bool pressed_form = press_on_form_;
    pressed_ = false;
    press_control_ = nullptr;
    const forms::MouseEvent e{button_of(event.button), shift_state(event.state), static_cast<float>(ex),
                              static_cast<float>(ey)};
    deliver(
        control,
        [](forms::Control& c, const forms::MouseEvent& m) {
            if (c.MouseUp) c.MouseUp(m);
        },
        [](forms::Form& f, const forms::MouseEvent& m) {
            if (f.MouseUp) f.MouseUp(m);
        },
        e);
    // A click is a left press and release on the same control, the pointer still on it.
    if (!was_pressed || event.button != 1) return;
    // Pressing on one control and releasing over another sends MouseUp to the first and no Click
    // at all; a form Click needs both ends off every control.
    forms::Control* under = control_at(form_, x, y);
    if (pressed_control && under == pressed_control && pressed_control->Click)
        pressed_control->Click();
    else if (pressed_form && !pressed_control && !under && form_.Click)
        form_.Click();
}

void FormWindow::motion(const GdkEventMotion& event) {
    const auto [ex, ey] = local(event.x_root, event.y_root);
    const int x = static_cast<int>(ex), y = static_cast<int>(ey);
    // A move with no button held ends a press whose release never arrived.
    if (held(event.state) == forms::MouseButton::none) pressed_ = false;
    bool to_form = false;
    forms::Control* control = target_at(x, y, to_form);
    const forms::MouseEvent e{held(event.state), shift_state(event.state), static_cast<float>(ex),
                              static_cast<float>(ey)};
    deliver(
        control,
        [](forms::Control& c, const forms::MouseEvent& m) {
            if (c.MouseMove) c.MouseMove(m);
        },
        [](forms::Form& f, const forms::MouseEvent& m) {
            if (f.MouseMove) f.MouseMove(m);
        },
        e);
    // Runs after MouseMove, so pointer changes made by the handler show at once.
    update_cursor(x, y);
}

void FormWindow::update_cursor(int x, int y) {
    if (!form_.loaded()) return;
    const forms::Control* control = control_at(form_, x, y);
    // The control's pointer wins unless it is normal, in which case the form's applies.
    forms::Pointer pointer = control ? control->MousePointer : forms::Pointer::normal;
    if (pointer == forms::Pointer::normal) pointer = form_.MousePointer;
    if (pointer == cursor_) return;
    cursor_ = pointer;
    GdkWindow* window = content();
    if (!window) return;
    // An unknown name gives a null cursor, which sets the window's default and is not
    // unreferenced.
    GdkCursor* cursor = gdk_cursor_new_from_name(gdk_window_get_display(window), cursor_name(pointer));
    gdk_window_set_cursor(window, cursor);
    if (cursor) g_object_unref(cursor);
}

}  // namespace desktop

#pragma once
// The program's forms as windows: one undecorated GTK window for every loaded form,
// brought in line with the forms after every event that reached the behaviour. Also
// where the mouse goes while a form or control holds it.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/forms/form.h"

namespace desktop {

class FormWindow;

class FormWindows {
public:
    using FormList = std::function<std::vector<forms::Form*>()>;

    FormWindows();
    ~FormWindows();
    FormWindows(const FormWindows&) = delete;
    FormWindows& operator=(const FormWindows&) = delete;

    // Where the program's forms come from; until it is set there are none.
    void set_forms(FormList forms) { forms_ = std::move(forms); }
    // Makes a window for every loaded form that has none, ends the windows of unloaded
    // forms and brings every window in line with its form: shown or hidden, position,
    // size, state, title, native views and a redraw.
    void sync();
    // Brings the windows in line with the forms and draws them now, running nothing else:
    // for a wait that holds the window, such as a site request answered while it waits.
    void paint_pending();
    // The window of a loaded form, nullptr before the next sync made it.
    FormWindow* window_of(const forms::Form& form);
    // The loaded form that holds control, nullptr when none does.
    forms::Form* form_of(const forms::Control& control);
    // Whether any form is loaded.
    bool any_loaded();

    // While an event is being delivered, windows of unloaded forms are hidden only; they
    // go at the first sync after it.
    void begin_delivery() { ++delivering_; }
    void end_delivery();

    // The mouse captured by a form or one of its controls (control nullptr: the form).
    struct Capture {
        forms::Form* form = nullptr;
        forms::Control* control = nullptr;
    };
    Capture capture;

private:
    FormList forms_;
    std::map<const forms::Form*, std::unique_ptr<FormWindow>> windows_;
    int delivering_ = 0;
};

}  // namespace desktop

/*
 * Keeps one FormWindow for every loaded form that the forms_ callback lists. sync removes windows
 * whose form is gone or unloaded, but only hides them while delivering_ is nonzero, since that
 * window's own event code may still be running. delivering_ counts nested begin_delivery calls,
 * and the outermost end_delivery runs sync.
 */
#include "platform/gtk/form_windows.h"

#include <algorithm>

#include "platform/gtk/form_window.h"

namespace desktop {

FormWindows::FormWindows() = default;
FormWindows::~FormWindows() = default;

void FormWindows::sync() {
    const std::vector<forms::Form*> forms = forms_ ? forms_() : std::vector<forms::Form*>{};
    for (auto it = windows_.begin(); it != windows_.end();) {
        const bool live = std::find(forms.begin(), forms.end(), it->first) != forms.end() && it->first->loaded();
        if (live) {
            ++it;
        } else if (delivering_ == 0) {
            // A capture on a form whose window goes is dropped so target_at never sees it.
            if (capture.form == it->first) capture = {};
            it = windows_.erase(it);
        } else {
            it->second->hide();
            ++it;
        }
    }
    for (forms::Form* form : forms) {
        if (!form->loaded()) continue;
        // Windows are created here on first sight of a loaded form and synced on every pass.
        auto& window = windows_[form];
        if (!window) window = std::make_unique<FormWindow>(*form, *this);
        window->sync();
    }
}

void FormWindows::paint_pending() {
    // Syncing first makes sure every window exists and is current before it is drawn.
    sync();
    for (auto& [form, window] : windows_) window->paint_now();
}

FormWindow* FormWindows::window_of(const forms::Form& form) {
    const auto it = windows_.find(&form);
    // A form that is no longer loaded gives nullptr even while its window is only hidden.
    return it == windows_.end() || !form.loaded() ? nullptr : it->second.get();
}

forms::Form* FormWindows::form_of(const forms::Control& control) {
    if (!forms_) return nullptr;
    // Searches every form's controls by pointer until one holds control.
    for (forms::Form* form : forms_()) {
        const auto& controls = form->controls();
        if (std::find(controls.begin(), controls.end(), &control) != controls.end()) return form;
    }
    return nullptr;
}

bool FormWindows::any_loaded() {
    if (!forms_) return false;
    const auto forms = forms_();
    return std::any_of(forms.begin(), forms.end(), [](const forms::Form* form) { return form->loaded(); });
}

void FormWindows::end_delivery() {
    // Only the outermost delivery syncs: nested calls count 1, 2, 1 without syncing, and the
    // return to 0 syncs.
    if (--delivering_ == 0) sync();
}

}  // namespace desktop

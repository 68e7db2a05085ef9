/*
 * Works out each control's rectangle by climbing its Container chain up to the form. Each level
 * adds the holder's own origin and narrows the visible part to the holder's shown part. Hit
 * testing uses the same placement.
 */
#include "platform/gtk/control_placement.h"

#include <algorithm>

#include "platform/forms/timer.h"
#include "platform/forms/units.h"

namespace desktop {

std::optional<Placement> place(const forms::Form& form, const forms::Control& control) {
    if (!control.Visible) return std::nullopt;
    // The form's size goes through forms::to_pixels, while controls' positions and sizes are used
    // as they are.
    Box clip{0, 0, forms::to_pixels(form.Width), forms::to_pixels(form.Height)};
    int x = control.Left, y = control.Top;
    if (control.Container) {
        const auto holder = place(form, *control.Container);
        if (!holder) return std::nullopt;
        x += holder->own.x0;
        y += holder->own.y0;
        clip = holder->shown;
    }
    // A negative size counts as 0. Example: a control at (10, 20), sized 30x40, in a holder whose
    // own box starts at (100, 50) gets own (110, 70, 140, 110).
    const Box own{x, y, x + std::max(control.Width, 0), y + std::max(control.Height, 0)};
    // The intersection can leave x1 < x0 when the control lies outside its clip; Box::empty
    // reports that.
    const Box shown{std::max(own.x0, clip.x0), std::max(own.y0, clip.y0), std::min(own.x1, clip.x1),
                    std::min(own.y1, clip.y1)};
    return Placement{own, shown};
}

bool is_windowless(const forms::Control& control) {
    return dynamic_cast<const forms::Label*>(&control) || dynamic_cast<const forms::Line*>(&control);
}

namespace {

bool takes_mouse(const forms::Control& control) {
    return control.Enabled && !dynamic_cast<const forms::Timer*>(&control) &&
           !dynamic_cast<const forms::Line*>(&control);
}

// The control inside container (nullptr: the form) that takes the mouse at (x, y).
forms::Control* inside(const forms::Form& form, const forms::Control* container, int x, int y) {
    const auto& controls = form.controls();
    // The first pass tries windowed controls, so a window over a label wins even when the label
    // comes later in the list. Within each pass, later controls win.
    for (const bool windowless : {false, true})
        for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
            forms::Control* c = *it;
            if (c->Container != container || is_windowless(*c) != windowless || !takes_mouse(*c)) continue;
            const auto at = place(form, *c);
            if (!at || !at->shown.contains(x, y)) continue;
            // The hit control's contents get the point first; the container itself is returned
            // only when none of them takes it.
            if (forms::Control* deeper = inside(form, c, x, y)) return deeper;
            return c;
        }
    return nullptr;
}

}  // namespace

forms::Control* control_at(const forms::Form& form, int x, int y) { return inside(form, nullptr, x, y); }

}  // namespace desktop

#pragma once
// Where the controls of a form lie on its window: each control's rectangle in the
// window's pixels and the part of it its containers let show, and the control that
// takes the mouse at a point.
#include <optional>

#include "platform/forms/form.h"

namespace desktop {

struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // x1 and y1 past the last pixel
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    bool contains(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
};

struct Placement {
    Box own;    // the whole control, in the window's pixels
    Box shown;  // the part of it inside every container and the window
};

// The control's place; nothing when it or one of its containers is hidden.
std::optional<Placement> place(const forms::Form& form, const forms::Control& control);

// Labels and lines are drawn on their container; every other control is a window of
// its own, above them.
bool is_windowless(const forms::Control& control);

// The visible, enabled control that takes the mouse at (x, y) of the window, nullptr for
// the form itself: windowed controls over windowless ones, later over earlier, the
// deepest container's content over the container. Timers and hidden controls never do.
forms::Control* control_at(const forms::Form& form, int x, int y);

}  // namespace desktop

#pragma once
// Placing controls in the layouts, in pixels of their container (Control::Move places
// and sizes at once).
#include "platform/forms/control.h"

inline void move(forms::Control& control, int left, int top) {
    control.Left = left;
    control.Top = top;
}

// A browser pane fills its holder with its own border outside the holder's edges.
inline void fill(forms::Control& pane, const forms::Control& holder) {
    pane.Move(-2, -2, holder.Width + 4, holder.Height + 4);
}

#pragma once
// Placing controls in the layouts, in pixels of their container.
#include "platform/forms/control.h"

inline void place(forms::Control& control, int left, int top, int width, int height) {
    control.Left = left;
    control.Top = top;
    control.Width = width;
    control.Height = height;
}

inline void move(forms::Control& control, int left, int top) {
    control.Left = left;
    control.Top = top;
}

// A browser pane fills its holder with its own border outside the holder's edges.
inline void fill(forms::Control& pane, const forms::Control& holder) {
    place(pane, -2, -2, holder.Width + 4, holder.Height + 4);
}

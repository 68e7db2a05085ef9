#pragma once
// Draws a form's window from the model: the form's surface, then every visible control
// inside its container, windowless ones on their container and windowed ones over them
// in the order the form registered them. Browser panes and the player are native
// widgets of their own and are left out here.
#include <cairo.h>

#include <vector>

#include "platform/forms/form.h"

namespace desktop {

void paint_form(cairo_t* cr, const forms::Form& form);

// Draws one windowed control and what it holds, in the window's pixels, inside the part
// of it that shows.
void paint_control(cairo_t* cr, const forms::Form& form, const forms::Control& control);

// Browser panes and the player: shown by native widgets of their own.
bool is_native(const forms::Control& control);

// The form's drawable and native controls in the order they lie, lowest first.
std::vector<const forms::Control*> stacking_order(const forms::Form& form);

}  // namespace desktop

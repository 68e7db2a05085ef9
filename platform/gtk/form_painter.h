#pragma once
// Draws a form's window from the model: the form's surface, then every visible control
// inside its container, windowless ones on their container and windowed ones over them
// in the order the form registered them. Browser panes and the player are native
// widgets of their own and are left out here.
#include <cairo.h>

#include "platform/forms/form.h"

namespace desktop {

void paint_form(cairo_t* cr, const forms::Form& form);

}  // namespace desktop

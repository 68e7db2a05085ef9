#pragma once
// A pop-up menu made from a menu tree: captions, ticks, enabled and visible items,
// separators ("-") and submenus. Choosing an item runs its Click, then after_click.
#include <gtk/gtk.h>

#include <functional>

#include "platform/forms/menu.h"

namespace desktop {

// A floating menu of menu's items; it destroys itself once it has closed.
GtkWidget* make_popup_menu(forms::MenuItem& menu, std::function<void()> after_click);

}  // namespace desktop

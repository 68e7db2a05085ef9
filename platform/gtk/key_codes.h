#pragma once
// The keys as the behaviour knows them: Windows virtual-key codes and the shift state.
#include <gdk/gdk.h>

namespace desktop {

// The key code of a GDK key value, 0 for a key the behaviour has no code for.
int windows_key_code(guint keyval);
// 1 Shift, 2 Ctrl, 4 Alt, added together.
int shift_state(guint modifiers);

}  // namespace desktop

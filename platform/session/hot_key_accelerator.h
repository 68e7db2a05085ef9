#pragma once
// A system-wide key as the program names it (modifier bits 1 Alt, 2 Control, 4 Shift
// and the key's code: letters and digits by their upper-case character, F1 to F12 from
// 112) written as a GTK accelerator ("<Ctrl>s").
#include <string>

namespace desktop {

// Empty for a key code with no accelerator name.
std::string accelerator_for(int modifiers, int virtual_key);

}  // namespace desktop

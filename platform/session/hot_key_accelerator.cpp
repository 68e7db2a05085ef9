/*
 * Turns the program's modifier bits and key code into a GTK accelerator string, or an empty string
 * for a key it cannot name.
 */
#include "platform/session/hot_key_accelerator.h"

namespace desktop {

std::string accelerator_for(int modifiers, int virtual_key) {
    std::string key;
    // Letters become lower case, and codes 112 to 123 become F1 to F12, so Control (2) with 116
    // gives "<Ctrl>F5".
    if (virtual_key >= 'A' && virtual_key <= 'Z')
        key = std::string(1, static_cast<char>(virtual_key - 'A' + 'a'));
    else if (virtual_key >= '0' && virtual_key <= '9')
        key = std::string(1, static_cast<char>(virtual_key));
    else if (virtual_key >= 112 && virtual_key <= 123)
        key = "F" + std::to_string(virtual_key - 111);
    else
        return {};
    std::string names;
    if (modifiers & 2) names += "<Ctrl>";
    if (modifiers & 1) names += "<Alt>";
    if (modifiers & 4) names += "<Shift>";
    return names + key;
}

}  // namespace desktop

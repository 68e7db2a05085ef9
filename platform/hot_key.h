#pragma once
// System-wide hot keys: keys that reach the program whichever window has the focus.
#include <functional>

class HotKey {
public:
    virtual ~HotKey() = default;
    // Registers the key (modifiers: 1 Alt, 2 Control, 4 Shift; virtual_key: the key's
    // code) under the identifier. False when another program holds the key already.
    virtual bool register_key(int id, int modifiers, int virtual_key) = 0;
    // Called with the identifier of a registered key when it is pressed.
    std::function<void(int id)> on_press;
};

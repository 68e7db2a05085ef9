#pragma once
// System-wide keys on an X11 desktop, grabbed on the root window through keybinder
// (on the display GTK opened, which must be open before a key is registered).
// A key another client grabbed first cannot be had; on Wayland, or without an X11
// display, no key can be grabbed and every key counts as taken.
#include <memory>
#include <string>
#include <vector>

#include <functional>

#include "platform/hot_key.h"

namespace desktop {

class KeybinderHotKey : public HotKey {
public:
    KeybinderHotKey() = default;
    ~KeybinderHotKey() override;
    KeybinderHotKey(const KeybinderHotKey&) = delete;
    KeybinderHotKey& operator=(const KeybinderHotKey&) = delete;

    bool register_key(int id, int modifiers, int virtual_key) override;

    // Runs after each press was handed on, so that the windows show what it changed.
    std::function<void()> after_event;

private:
    struct Binding {
        KeybinderHotKey* owner;
        int id;
        std::string accelerator;
    };
    static void pressed(const char* keystring, void* data);

    std::vector<std::unique_ptr<Binding>> bindings_;
};

}  // namespace desktop

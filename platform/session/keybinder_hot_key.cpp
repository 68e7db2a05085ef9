/*
 * Grabs system-wide keys through keybinder. Each registered key gets a heap Binding, which
 * keybinder hands back to the static pressed callback; that callback reports the binding's id and
 * then runs after_event.
 */
#include "platform/session/keybinder_hot_key.h"

#include <keybinder.h>

#include "platform/session/hot_key_accelerator.h"
#include "platform/session/x11_session.h"

namespace desktop {

KeybinderHotKey::~KeybinderHotKey() {
    for (const auto& binding : bindings_) keybinder_unbind(binding->accelerator.c_str(), &KeybinderHotKey::pressed);
}

bool KeybinderHotKey::register_key(int id, int modifiers, int virtual_key) {
    const std::string accelerator = accelerator_for(modifiers, virtual_key);
    if (accelerator.empty() || !on_x11()) return false;
    // keybinder_init runs once per process, on the first key that passes the checks above.
    static const bool initialised = (keybinder_init(), true);
    (void)initialised;
    // The Binding sits on the heap so that the address given to keybinder stays fixed as bindings_
    // grows.
    auto binding = std::make_unique<Binding>(Binding{this, id, accelerator});
    if (!keybinder_bind(accelerator.c_str(), &KeybinderHotKey::pressed, binding.get())) return false;
    bindings_.push_back(std::move(binding));
    return true;
}

void KeybinderHotKey::pressed(const char*, void* data) {
    const auto* binding = static_cast<Binding*>(data);
    if (binding->owner->on_press) binding->owner->on_press(binding->id);
    if (binding->owner->after_event) binding->owner->after_event();
}

}  // namespace desktop

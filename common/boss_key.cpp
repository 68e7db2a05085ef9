/*
 * Chains a Ctrl+S handler in front of the hot-key handler it finds, and puts that handler back on
 * removal.
 */
#include "common/boss_key.h"

#include <utility>

bool BossKey::install(std::function<void()> pressed) {
    pressed_ = std::move(pressed);
    // Presses for other ids go on to the old handler when there is one.
    previous_ = std::exchange(keys_.on_press, [this](int key_id) {
        if (key_id == id) pressed_();
        else if (previous_) previous_(key_id);
    });
    installed_ = true;
    return keys_.register_key(id, control, key_s);
}

void BossKey::remove() {
    if (!std::exchange(installed_, false)) return;
    keys_.on_press = std::move(previous_);
}

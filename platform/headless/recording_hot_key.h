#pragma once
#include "platform/headless/effect_log.h"
#include "platform/hot_key.h"

namespace headless {

// Records each registration and whether it was had. A key that another program holds
// (taken) cannot be registered, and its presses reach that program, not this one.
class RecordingHotKey : public HotKey {
public:
    explicit RecordingHotKey(EffectLog& log) : log_(log) {}
    bool register_key(int id, int, int) override {
        log_.add(taken ? "hotkey taken" : "hotkey ok");
        if (taken) return false;
        registered_ = true;
        id_ = id;
        return true;
    }
    // The key pressed: it reaches the program only if the program holds it.
    void press() {
        if (registered_ && on_press) on_press(id_);
    }
    bool taken = false;

private:
    EffectLog& log_;
    bool registered_ = false;
    int id_ = 0;
};

}  // namespace headless

#pragma once
#include "platform/autostart.h"
#include "platform/headless/effect_log.h"

namespace headless {

// Records each entry made or taken away, by name.
class RecordingAutostart : public Autostart {
public:
    explicit RecordingAutostart(EffectLog& log) : log_(log) {}
    bool set(const std::string& name, const std::string&) override {
        log_.add("autostart set " + name);
        return true;
    }
    bool remove(const std::string& name) override {
        log_.add("autostart remove " + name);
        return true;
    }

private:
    EffectLog& log_;
};

}  // namespace headless

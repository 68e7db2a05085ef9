#pragma once
#include "platform/headless/effect_log.h"
#include "platform/power.h"

namespace headless {

// Records the shutdown asked for; the machine stays on.
class RecordingPower : public Power {
public:
    explicit RecordingPower(EffectLog& log) : log_(log) {}
    void power_off(bool force) override { log_.add(force ? "poweroff 1" : "poweroff 0"); }

private:
    EffectLog& log_;
};

}  // namespace headless

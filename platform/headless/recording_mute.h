#pragma once
#include "platform/headless/effect_log.h"
#include "platform/master_mute.h"

namespace headless {

// Records each switch of the master mute.
class RecordingMute : public MasterMute {
public:
    explicit RecordingMute(EffectLog& log) : log_(log) {}
    void toggle() override { log_.add("mute"); }

private:
    EffectLog& log_;
};

}  // namespace headless

#pragma once
// The master mute of the sound server, or of the sound card's mixer without one.
#include <string>
#include <vector>

#include "platform/master_mute.h"

namespace posix {

// The command that switches the mute over: the sound server's default output through
// pactl when it is on PATH and a sound server is reachable ($PULSE_SERVER is set or
// $XDG_RUNTIME_DIR/pulse/native exists), else the mixer's Master control through
// amixer; nothing when neither can be used.
std::vector<std::string> mute_command();

class MixerMute : public MasterMute {
public:
    void toggle() override;
};

}  // namespace posix

#pragma once
// The system's master mute, which the sound of every program goes through.

class MasterMute {
public:
    virtual ~MasterMute() = default;
    // Switches the master mute over, as the keyboard's mute key does. The system may
    // refuse; nothing tells.
    virtual void toggle() = 0;
};

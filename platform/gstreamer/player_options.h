#pragma once
// How the desktop's players are made: where their sound goes and where addresses
// fetched in advance are kept.
#include <string>

namespace desktop {

struct PlayerOptions {
    // The element that plays the sound ("fakesink" where there is no sound device);
    // empty for the system's choice.
    std::string audio_sink;
    // The folder for media fetched in advance; the player removes what it put there.
    std::string cache_folder;
};

}  // namespace desktop

#pragma once
// The play states the program tells apart, numbered as its status line reads them.

namespace desktop::play_states {

inline constexpr int idle = 0;        // nothing loaded yet
inline constexpr int stopped = 1;     // stopped by the user, or the address cannot be played
inline constexpr int paused = 2;
inline constexpr int playing = 3;
inline constexpr int buffering = 4;   // playing, waiting for data
inline constexpr int ended = 6;       // played to the end
inline constexpr int ready = 7;       // an address is loaded, playback not started
inline constexpr int connecting = 10; // starting: opening the address until the first picture

}  // namespace desktop::play_states

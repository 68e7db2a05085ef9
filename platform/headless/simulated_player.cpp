/*
 * Each command is written to the shared effect log before it changes the shared PlayerState, so a
 * scenario sees both what was asked and what resulted.
 */
#include "platform/headless/simulated_player.h"

#include <algorithm>

namespace headless {

void SimulatedPlayer::set_url(const std::string& url) {
    log_.add("url " + url);
    s_.url = url;
}

void SimulatedPlayer::play() {
    log_.add("play");
    // With no URL loaded the command is still logged, but the state stays as it was.
    if (!s_.url.empty()) s_.play_state = 3;
}

void SimulatedPlayer::pause() {
    log_.add("pause");
    if (!s_.url.empty()) s_.play_state = 2;
}

void SimulatedPlayer::stop() {
    log_.add("stop");
    if (!s_.url.empty()) s_.play_state = 1;
}

// Unlike the other setters this one is not logged; 150 becomes 100 and -5 becomes 0.
void SimulatedPlayer::set_volume(int volume) { s_.volume = std::clamp(volume, 0, 100); }

void SimulatedPlayer::set_mute(bool mute) {
    log_.add(mute ? "mute on" : "mute off");
    s_.mute = mute;
}

void SimulatedPlayer::set_full_screen(bool full) {
    log_.add(full ? "fullscreen on" : "fullscreen off");
    s_.full_screen = full;
}

}  // namespace headless

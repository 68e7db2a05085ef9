#include "platform/headless/simulated_player.h"

namespace headless {

void SimulatedPlayer::set_url(const std::string& url) {
    log_.add("url " + url);
    s_.url = url;
}

void SimulatedPlayer::play() {
    log_.add("play");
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

}  // namespace headless

#pragma once
// The simulated media player. Its state is shared with the scenario, which moves
// what a real player would move by itself (position, buffering, speed ...). Like a
// real player it keeps its volume between 0 and 100; a seek is taken as asked, even
// past either end, so that the program's own corrections show.
#include <string>

#include "platform/headless/effect_log.h"
#include "platform/player.h"

namespace headless {

struct PlayerState {
    std::string url;
    int play_state = 0;
    int position = 0;
    int duration = 0;
    int speed = 0;
    int bit_rate = 0;
    int progress = 0;
    int volume = 50;
    bool mute = false;
    bool full_screen = false;
    std::string ad_url;
};

class SimulatedPlayer : public Player {
public:
    SimulatedPlayer(PlayerState& state, EffectLog& log) : s_(state), log_(log) {}

    std::string url() const override { return s_.url; }
    void set_url(const std::string& url) override;
    void play() override;
    void pause() override;
    void stop() override;
    int play_state() const override { return s_.play_state; }
    int position() const override { return s_.position; }
    void set_position(int seconds) override { s_.position = seconds; }
    int duration() const override { return s_.duration; }
    int speed() const override { return s_.speed; }
    int bit_rate() const override { return s_.bit_rate; }
    int progress() const override { return s_.progress; }
    void prefetch(const std::string& url) override { log_.add("prefetch " + url); }
    int volume() const override { return s_.volume; }
    void set_volume(int volume) override;
    void set_mute(bool mute) override;
    void set_full_screen(bool full) override;
    void set_ad_url(const std::string& url) override { s_.ad_url = url; }

private:
    PlayerState& s_;
    EffectLog& log_;
};

}  // namespace headless

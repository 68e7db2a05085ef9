#pragma once
// The media player control placed on the video box's main window. The members are
// those the program relies on; each keeps the dispatch number it is known by.
#include <string>

class Player {
public:
    virtual ~Player() = default;

    virtual std::string url() const = 0;                 // 1: media address, empty when nothing is loaded
    virtual void set_url(const std::string& url) = 0;    // 1: loads a "qvod://" link or a local path
    virtual void play() = 0;                             // 12
    virtual void pause() = 0;                            // 13
    virtual void stop() = 0;                             // 14
    virtual int play_state() const = 0;                  // 16: 0 to 11; 2 paused, 3 playing, 4 buffering
    virtual int position() const = 0;                    // 10: seconds
    virtual void set_position(int seconds) = 0;          // 10: seeks
    virtual int duration() const = 0;                    // 7: seconds, 0 when unknown
    virtual int speed() const = 0;                       // 8: transfer speed
    virtual int bit_rate() const = 0;                    // 20: Kbps
    virtual int progress() const = 0;                    // 26: download progress, per mille
    virtual void prefetch(const std::string& url) = 0;   // 30: fetch the next item in advance
    virtual int volume() const = 0;                      // 6
    virtual void set_volume(int volume) = 0;             // 6
    virtual void set_mute(bool mute) = 0;                // 3
    virtual void set_full_screen(bool full) = 0;         // 5
    virtual void set_ad_url(const std::string& url) = 0; // 31: advertisement page shown by the control
};

#pragma once
// What the player tests share: a clip made on the spot, the GLib main loop turned
// until something happens, the play states a player went through, and screenshots.
#include <chrono>
#include <functional>
#include <string>
#include <vector>

// Encodes `frames` frames of a test picture, 320 x 240 at 30 frames a second, as VP8
// in WebM; false when the pipeline fails. A moving ball ("ball") makes a small file,
// noise ("snow") a large one.
bool make_clip(const std::string& path, int frames, const std::string& pattern);

// Runs the default main context until done() holds; false when the time ran out first.
bool spin_until(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(20));
void spin_for(std::chrono::milliseconds time);

// The play states read while the loop turns, each change once.
class StateTrail {
public:
    explicit StateTrail(std::function<int()> read) : read_(std::move(read)) {}
    // Turns the loop until the state reads `state`, noting every change on the way.
    bool until(int state, std::chrono::milliseconds limit = std::chrono::seconds(20));
    void note();
    const std::vector<int>& states() const { return states_; }

private:
    std::function<int()> read_;
    std::vector<int> states_;
};

// Saves the whole virtual screen as SCREENS_DIR/name.png.
void screenshot(const std::string& name);

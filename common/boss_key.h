#pragma once
// The boss key, Ctrl+S, which hides the whole program at once and brings it back on
// the next press. Its handler sits above whatever handled the system's hot keys
// before, and hands every other key on to it.
#include <functional>

#include "platform/hot_key.h"

class BossKey {
public:
    explicit BossKey(HotKey& keys) : keys_(keys) {}

    // Puts the handler in place and registers Ctrl+S; pressed runs on each press. False
    // when another program holds the key: the handler stays, and nothing reaches it.
    bool install(std::function<void()> pressed);
    // Leaves the chain with the main window's other handlers at quitting, so that a
    // press reaches nothing of a program that is going.
    void remove();

private:
    static constexpr int id = 0;
    static constexpr int control = 2;
    static constexpr int key_s = 83;

    HotKey& keys_;
    std::function<void()> pressed_;
    std::function<void(int)> previous_;
    bool installed_ = false;
};

/*
 * Polls a condition between rounds of the default GLib main context: each round drains every
 * pending event without blocking, then sleeps 5 ms, until the condition holds or the deadline
 * passes.
 */
#pragma once
// Turns the GLib main loop until something holds, or the time runs out.
#include <glib.h>

#include <chrono>
#include <thread>

template <typename Done>
bool spin_until(Done done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        while (g_main_context_iteration(nullptr, FALSE)) {
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

inline void spin_for(std::chrono::milliseconds time) {
    const auto until = std::chrono::steady_clock::now() + time;
    // The extra second keeps the deadline from cutting the wait short; the condition itself ends
    // the wait once time has passed.
    spin_until([&] { return std::chrono::steady_clock::now() >= until; }, time + std::chrono::seconds(1));
}

#pragma once
// Local time that starts at a fixed moment and follows the virtual loop, and a
// random generator seeded from it: the same scenario gives the same numbers.
#include <cstdint>

#include "platform/clock.h"
#include "platform/event_loop.h"

namespace headless {

class VirtualClock : public Clock {
public:
    // Scenarios start on 6 December 2026 at 08:05:09.
    explicit VirtualClock(const EventLoop& loop) : loop_(loop) {}
    LocalTime now() const override;
    // Whole seconds since the start of the virtual day.
    std::int64_t seconds_today() const;
    // Milliseconds past the current second.
    std::int64_t milliseconds() const { return loop_.now_ms() % 1000; }

private:
    const EventLoop& loop_;
};

class VirtualRandom : public Random {
public:
    explicit VirtualRandom(const VirtualClock& clock) : clock_(clock) {}
    void randomize() override;
    double next() override;

private:
    const VirtualClock& clock_;
    std::uint32_t state_ = 0x50000;
};

}  // namespace headless

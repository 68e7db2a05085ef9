#pragma once
// The local time of the machine, and a random generator seeded from it.
#include <cstdint>

#include "platform/clock.h"

namespace desktop {

class SystemClock : public Clock {
public:
    LocalTime now() const override;
};

class SystemRandom : public Random {
public:
    void randomize() override;
    double next() override;

private:
    std::uint64_t state_ = 0x9E3779B97F4A7C15u;
};

}  // namespace desktop

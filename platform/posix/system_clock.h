#pragma once
// Local time from the system clock, and a random generator seeded from it.
#include <random>

#include "platform/clock.h"

namespace posix {

class SystemClock : public Clock {
public:
    LocalTime now() const override;
};

class SystemRandom : public Random {
public:
    void randomize() override;
    double next() override;

private:
    std::mt19937 generator_;
};

}  // namespace posix

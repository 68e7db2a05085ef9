#pragma once
// Local date and time, and the random generator seeded from the clock.

struct LocalTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalTime now() const = 0;
};

class Random {
public:
    virtual ~Random() = default;
    // Seeds the generator from the clock.
    virtual void randomize() = 0;
    // A uniform number in [0, 1).
    virtual double next() = 0;
};

#pragma once
// Powering the computer off.

class Power {
public:
    virtual ~Power() = default;
    // Asks the system to shut down and returns at once; force closes programs that would
    // hold the shutdown up. Whether the system agrees is not reported: a refused shutdown
    // leaves everything as it was.
    virtual void power_off(bool force) = 0;
};

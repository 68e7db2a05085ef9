/*
 * Reads the wall clock as broken-down local time, and seeds a Mersenne Twister from that clock.
 */
#include "platform/posix/system_clock.h"

#include <chrono>
#include <ctime>

namespace posix {

LocalTime SystemClock::now() const {
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&seconds, &local);
    // tm counts years from 1900 and months from 0, so a tm_mon of 0 becomes month 1.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

void SystemRandom::randomize() {
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    generator_.seed(static_cast<std::mt19937::result_type>(ticks));
}

// A 32-bit draw over 2^32 stays below 1 without rounding.
double SystemRandom::next() { return static_cast<double>(generator_()) / 4294967296.0; }

}  // namespace posix

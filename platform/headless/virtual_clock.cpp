#include "platform/headless/virtual_clock.h"

#include <ctime>

namespace headless {
namespace {

constexpr std::int64_t start_of_day_seconds = 8 * 3600 + 5 * 60 + 9;

std::time_t start_day() {
    std::tm day{};
    day.tm_year = 2026 - 1900;
    day.tm_mon = 11;
    day.tm_mday = 6;
    return timegm(&day);
}

}  // namespace

std::int64_t VirtualClock::seconds_today() const { return start_of_day_seconds + loop_.now_ms() / 1000; }

LocalTime VirtualClock::now() const {
    const std::time_t t = start_day() + static_cast<std::time_t>(seconds_today());
    std::tm tm{};
    gmtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

void VirtualRandom::randomize() {
    // Seeded from the milliseconds of the day, as a timer would, so that two seeds in one second differ.
    const auto ms = clock_.seconds_today() * 1000 + clock_.milliseconds();
    state_ = static_cast<std::uint32_t>(ms * 1000003) & 0xFFFFFFu;
}

double VirtualRandom::next() {
    // A 24-bit linear congruential generator: plenty for identities and never the same twice in a row.
    state_ = (state_ * 1140671485u + 12820163u) & 0xFFFFFFu;
    return static_cast<double>(state_) / 16777216.0;
}

}  // namespace headless

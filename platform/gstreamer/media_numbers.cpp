/*
 * Converts the pipeline's raw counts into non-negative ints for the program. Negative, unknown and
 * huge values are handled so that no conversion overflows an int.
 */
#include "platform/gstreamer/media_numbers.h"

#include <algorithm>
#include <climits>
#include <limits>

namespace desktop {
namespace {

constexpr std::int64_t nanoseconds_per_second = 1'000'000'000;

// Negative values become 0 and anything above INT_MAX becomes INT_MAX.
int clamp_to_int(std::int64_t value) { return static_cast<int>(std::clamp<std::int64_t>(value, 0, INT_MAX)); }

}  // namespace

int seconds_of(std::int64_t nanoseconds) {
    if (nanoseconds <= 0) return 0;
    return clamp_to_int(nanoseconds / nanoseconds_per_second);
}

int seconds_of(std::uint64_t clock_time) {
    // GStreamer clock times are unsigned, and GST_CLOCK_TIME_NONE is the largest value. Anything
    // past the signed maximum, that value included, reads as 0 instead of wrapping to a negative.
    if (clock_time > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return 0;
    return seconds_of(static_cast<std::int64_t>(clock_time));
}

int kbps_of(std::uint64_t bits_per_second) {
    // Dividing and capping before the signed cast means 2^64-1 bits per second gives INT_MAX
    // rather than a negative number.
    return clamp_to_int(static_cast<std::int64_t>(std::min<std::uint64_t>(bits_per_second / 1000, INT_MAX)));
}

int kbps_of(std::int64_t bytes, std::int64_t nanoseconds) {
    if (bytes <= 0 || nanoseconds <= 0) return 0;
    // Kilobits per second = bytes * 8 / 1000 / (ns / 1e9) = bytes * 8e6 / ns; the
    // product is taken in long double so that no byte count overflows it.
    const long double kbps = static_cast<long double>(bytes) * 8e6L / static_cast<long double>(nanoseconds);
    // Example: 1,000,000 bytes over 1e9 ns gives 8000.
    return kbps >= INT_MAX ? INT_MAX : static_cast<int>(kbps);
}

int kilobytes_per_second(std::int64_t bytes_per_second) {
    if (bytes_per_second <= 0) return 0;
    // Integer division rounds down: 1023 bytes per second gives 0, and 2048 gives 2.
    return clamp_to_int(bytes_per_second / 1024);
}

int per_mille(std::int64_t part, std::int64_t whole) {
    if (whole <= 0 || part <= 0) return 0;
    if (part >= whole) return 1000;
    // Long double avoids overflow in part * 1000. Example: 1 of 3 gives 333 after truncation.
    return static_cast<int>(static_cast<long double>(part) * 1000.0L / static_cast<long double>(whole));
}

}  // namespace desktop

/*
 * Maps pixel positions on the seek and volume tracks to seconds and volume. Sums and products are
 * done in 64 bits and clamped back into int, so extreme widths, coordinates or durations neither
 * overflow nor divide by zero; the three release functions share one rounded formula.
 */
#include "videobox/seek_volume.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/forms/units.h"

namespace videobox {
namespace {

constexpr long long int_min = std::numeric_limits<int>::min();
constexpr long long int_max = std::numeric_limits<int>::max();

int saturated(long long value) { return static_cast<int>(std::clamp(value, int_min, int_max)); }

// numerator / denominator (denominator > 0) rounded to the nearest integer, halves to
// the even neighbour, in integers so that a half is exactly a half.
long long rounded_quotient(long long numerator, long long denominator) {
    // Division truncates toward zero and the remainder keeps the numerator's sign, so the
    // correction moves away from zero. For example, 7/2 gives 3 remainder 1, which is a tie with
    // odd 3, so 4; -7/2 gives -4; 5/2 stays 2.
    long long quotient = numerator / denominator;
    const long long twice_remainder = 2 * std::llabs(numerator % denominator);
    if (twice_remainder > denominator || (twice_remainder == denominator && quotient % 2 != 0))
        quotient += numerator < 0 ? -1 : 1;
    return quotient;
}

// left / travel × duration − earlier seconds, rounded. Both products fit in 64 bits:
// |left × duration| ≤ 2^62 and earlier × travel ≤ 2^33.
std::optional<int> seek_position(int left, int travel, int duration, int earlier) {
    // With no travel the formula would divide by zero, so there is no position.
    if (travel <= 0) return std::nullopt;
    // Example: left 50, travel 200, duration 600, earlier 2 gives 30000 − 400 = 29600, and 29600 /
    // 200 = 148 seconds.
    const long long numerator = static_cast<long long>(left) * duration - static_cast<long long>(earlier) * travel;
    return saturated(rounded_quotient(numerator, travel));
}

}  // namespace

int travel_of(int track_width, int knob_width) {
    return saturated(std::max(0LL, static_cast<long long>(track_width) - knob_width));
}

int whole_pixels(double x) {
    if (std::isnan(x)) return 0;
    const double rounded = std::nearbyint(x);  // the default rounding mode sends halves to the even neighbour
    // The bounds are checked on the double, since converting an out-of-range double to int is
    // undefined.
    if (rounded <= static_cast<double>(int_min)) return static_cast<int>(int_min);
    if (rounded >= static_cast<double>(int_max)) return static_cast<int>(int_max);
    return static_cast<int>(rounded);
}

int whole_pixels_of_twips(double x) { return whole_pixels(x / forms::twips_per_pixel); }

int dragged_thumb_left(int left, int x, int travel) {
    const long long proposed = static_cast<long long>(left) + x;
    // A negative travel counts as 0 so that the clamp's lower bound never exceeds its upper one.
    return saturated(std::clamp(proposed, 0LL, static_cast<long long>(std::max(travel, 0))));
}

std::optional<int> track_release_position(int left, int travel, int duration) {
    return seek_position(left, travel, duration, 0);
}

std::optional<int> thumb_release_position(int left, int travel, int duration) {
    return seek_position(left, travel, duration, left > 2 ? 2 : 0);
}

std::optional<int> bar_release_position(int left, int travel, int duration) {
    return seek_position(left, travel, duration, 2);
}

std::optional<int> past_end_position(int position, int duration) {
    // Example: position 605 with duration 600 gives 598.
    if (duration >= position) return std::nullopt;
    return stepped(duration, -2);
}

int stepped(int value, int step) { return saturated(static_cast<long long>(value) + step); }

int pressed_knob_left(int x, int travel) { return std::clamp(x, 0, std::max(travel, 0)); }

std::optional<int> dragged_knob_left(int left, int x, int travel) {
    const long long proposed = static_cast<long long>(left) + x;
    // Unlike the thumb, the knob is not clamped: a move past either end is refused, and so is
    // every move when travel is negative.
    if (proposed < 0 || proposed > travel) return std::nullopt;
    return static_cast<int>(proposed);
}

std::optional<int> volume_of_knob(int left, int travel) {
    if (travel <= 0) return std::nullopt;
    const long long on_track = std::clamp(static_cast<long long>(left), 0LL, static_cast<long long>(travel));
    // Example: left 37, travel 120 gives 3700 / 120 = 30, truncated.
    return static_cast<int>(on_track * 100 / travel);
}

}  // namespace videobox

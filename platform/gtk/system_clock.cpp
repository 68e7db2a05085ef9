/*
 * Reads the local wall-clock time through GLib. It also produces uniform doubles from a 64-bit
 * xorshift state, which can be seeded from the real time.
 */
#include "platform/gtk/system_clock.h"

#include <glib.h>

namespace desktop {

LocalTime SystemClock::now() const {
    GDateTime* now = g_date_time_new_now_local();
    const LocalTime t{g_date_time_get_year(now), g_date_time_get_month(now),  g_date_time_get_day_of_month(now),
                      g_date_time_get_hour(now), g_date_time_get_minute(now), g_date_time_get_second(now)};
    g_date_time_unref(now);
    return t;
}

// The low bit is forced to 1 so the state is never zero, because xorshift would keep a zero state
// at zero forever.
void SystemRandom::randomize() { state_ = static_cast<std::uint64_t>(g_get_real_time()) | 1u; }

double SystemRandom::next() {
    // xorshift64*, the top 53 bits as the fraction.
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    // Dividing the 53-bit value by 2^53 gives a fraction from 0 up to, but not including, 1.
    return static_cast<double>((state_ * 0x2545F4914F6CDD1Du) >> 11) / 9007199254740992.0;
}

}  // namespace desktop

/*
 * Divides value by whole and clamps the ratio to 0–1 before scaling, so the result always lies
 * between 0 and length.
 */
#include "common/track_share.h"

#include <algorithm>
#include <cmath>

int track_share(int length, int value, int whole) {
    if (length <= 0 || whole == 0) return 0;
    // Example: length 100, value 3, whole 8 gives 0.375 × 100 = 37.5, which rounds to 38; a value
    // of 10 is clamped to 1 and gives 100.
    const double share = std::clamp(static_cast<double>(value) / whole, 0.0, 1.0);
    return static_cast<int>(std::nearbyint(share * length));
}

/*
 * Checks the number conversions the player reports with. They turn nanosecond times into whole
 * seconds, bit rates into kilobits per second, transfer rates into kilobytes per second and parts
 * of a whole into per mille. Each conversion truncates, gives 0 for negative, unknown or
 * zero-divisor input, and saturates at INT_MAX, or at 1000 for per mille, instead of overflowing.
 */
#include "platform/gstreamer/media_numbers.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <limits>

namespace {

using desktop::kbps_of;
using desktop::kilobytes_per_second;
using desktop::per_mille;
using desktop::seconds_of;

constexpr std::int64_t max64 = std::numeric_limits<std::int64_t>::max();
// All bits set: the unsigned value that the pipeline uses for a time it does not know.
constexpr std::uint64_t none = std::numeric_limits<std::uint64_t>::max();  // the pipeline's "no time"

TEST(MediaNumbers, TimesBecomeWholeSecondsAndUnknownTimesZero) {
    // Truncation: 2 999 999 999 ns is still 2 s.
    EXPECT_EQ(seconds_of(std::int64_t{2'999'999'999}), 2);
    EXPECT_EQ(seconds_of(std::int64_t{3'000'000'000}), 3);
    EXPECT_EQ(seconds_of(std::int64_t{-1}), 0);
    EXPECT_EQ(seconds_of(max64), INT_MAX);
    EXPECT_EQ(seconds_of(none), 0);
    EXPECT_EQ(seconds_of(std::uint64_t{7'500'000'000}), 7);
}

TEST(MediaNumbers, BitRatesInKilobitsWithoutOverflow) {
    EXPECT_EQ(kbps_of(std::uint64_t{128'000}), 128);
    // An unknown bit rate saturates to INT_MAX, whereas an unknown time reads 0.
    EXPECT_EQ(kbps_of(none), INT_MAX);
    // 375 000 bytes over 3 s: 1000 Kbps.
    EXPECT_EQ(kbps_of(std::int64_t{375'000}, std::int64_t{3'000'000'000}), 1000);
    EXPECT_EQ(kbps_of(max64, std::int64_t{1}), INT_MAX);
    EXPECT_EQ(kbps_of(std::int64_t{-1}, std::int64_t{3'000'000'000}), 0);
    EXPECT_EQ(kbps_of(std::int64_t{1000}, std::int64_t{0}), 0);
}

TEST(MediaNumbers, TransferRatesInKilobytes) {
    // 2048 bytes a second read as 2, so a kilobyte here is 1024 bytes.
    EXPECT_EQ(kilobytes_per_second(2048), 2);
    EXPECT_EQ(kilobytes_per_second(-1), 0);
    EXPECT_EQ(kilobytes_per_second(max64), INT_MAX);
}

TEST(MediaNumbers, PerMilleHeldBetweenNoneAndAll) {
    struct Case {
        std::int64_t part, whole;
        int expected;
    };
    // Per mille truncates, so 999 999 / 1 000 000 gives 999. A part over the whole caps at 1000,
    // and a negative part or zero whole gives 0. `max64 - 1` over `max64` gives 999 without the
    // product overflowing.
    const Case cases[] = {
        {500'000, 1'000'000, 500}, {999'999, 1'000'000, 999}, {1'000'000, 1'000'000, 1000},
        {2'000'000, 1'000'000, 1000}, {-5, 1'000'000, 0}, {5, 0, 0}, {max64 - 1, max64, 999},
    };
    for (const Case& c : cases) EXPECT_EQ(per_mille(c.part, c.whole), c.expected) << c.part << "/" << c.whole;
}

}  // namespace

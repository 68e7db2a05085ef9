/*
 * Tests integer helpers that turn slider pixels into seek seconds and volume, and keep dragged
 * thumbs and knobs on their tracks. Results saturate at the int limits instead of overflowing, and
 * helpers that divide by the travel give nothing when it is zero or negative. Rounding is half to
 * even throughout.
 */
#include "videobox/seek_volume.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <optional>

namespace {

using videobox::bar_release_position;
using videobox::thumb_release_position;
using videobox::track_release_position;

constexpr double inf = std::numeric_limits<double>::infinity();

// left is the thumb's offset in pixels, travel the pixels it can move and duration in seconds;
// nothing is expected when no position can be computed.
struct Release {
    int left, travel, duration;
    std::optional<int> expected;
};

TEST(SeekRelease, ThumbSeeksTwoSecondsEarlyBeyondTwoPixels) {
    // Worked: 150 × 600 / 300 = 300 seconds, and being past 2 pixels it steps back to 298.
    const Release cases[] = {
        {0, 300, 600, 0},
        {1, 300, 600, 2},             // within 2 pixels: exactly proportional
        {2, 300, 600, 4},
        {3, 300, 600, 4},             // 6 − 2
        {150, 300, 600, 298},
        {300, 300, 600, 598},
        {1, 4, 2, 0},                 // 0.5: halves go to the even neighbour
        {2, 8, 6, 2},                 // 1.5
        {3, 8, 3, -1},                // 1.125 − 2 = −0.875
        {5, 4, 10, 10},               // 12.5 − 2 = 10.5 → 10
        {7, 4, 10, 16},               // 17.5 − 2 = 15.5 → 16
        {-5, 300, 600, -10},          // before the start: not beyond 2 pixels either
        {400, 300, 600, 798},         // beyond the track: the player's report is corrected afterwards
        {150, 300, -600, -302},
        {150, 300, 0, -2},
        {0, 300, INT_MAX, 0},
        {1, 1, INT_MAX, INT_MAX},     // within 2 pixels, no step back from the largest
        {INT_MAX, 1, INT_MAX, INT_MAX},
        {INT_MAX, 1, INT_MIN, INT_MIN},
        {INT_MIN, 1, INT_MAX, INT_MIN},
        {10, INT_MAX, 600, -2},
        {150, 0, 600, std::nullopt},  // no travel: the layout has not run
        {150, -20, 600, std::nullopt},
    };
    for (const Release& c : cases)
        EXPECT_EQ(thumb_release_position(c.left, c.travel, c.duration), c.expected)
            << c.left << " " << c.travel << " " << c.duration;
}

TEST(SeekRelease, TrackIsProportionalAndBarTwoSecondsEarlyEverywhere) {
    struct Case {
        int left, travel, duration;
        std::optional<int> track, bar;
    };
    // The track result is proportional only; the bar always steps back 2 seconds, even from 0,
    // except where it already sits at the int limit.
    const Case cases[] = {
        {0, 300, 600, 0, -2},
        {1, 300, 600, 2, 0},
        {3, 300, 600, 6, 4},
        {300, 300, 600, 600, 598},
        {1, 3, 1, 0, -2},  // a third
        {1, 4, 2, 0, -2},  // a half, to the even neighbour
        {3, 4, 2, 2, 0},   // one and a half
        {INT_MAX, 1, INT_MAX, INT_MAX, INT_MAX},
        {INT_MIN, 1, INT_MAX, INT_MIN, INT_MIN},
        {0, 0, 600, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(track_release_position(c.left, c.travel, c.duration), c.track) << c.left << " " << c.travel;
        EXPECT_EQ(bar_release_position(c.left, c.travel, c.duration), c.bar) << c.left << " " << c.travel;
    }
}

TEST(SeekRelease, PositionPastTheEndGoesTwoSecondsBeforeIt) {
    struct Case {
        int position, duration;
        std::optional<int> expected;
    };
    // Nothing while position ≤ duration; otherwise duration − 2, saturating: 601 past 600 gives
    // 598, and 0 past −10 gives −12.
    const Case cases[] = {
        {600, 600, std::nullopt}, {599, 600, std::nullopt}, {601, 600, 598},       {5, 0, -2},
        {0, -10, -12},            {INT_MAX, 0, -2},         {0, INT_MIN, INT_MIN}, {-1, INT_MIN, INT_MIN},
    };
    for (const Case& c : cases)
        EXPECT_EQ(videobox::past_end_position(c.position, c.duration), c.expected) << c.position << " " << c.duration;
}

TEST(SeekThumb, DraggedThumbStaysOnItsTrack) {
    struct Case {
        int left, x, travel, expected;
    };
    // left + x, clamped to [0, travel]; a travel ≤ 0 pins the thumb at 0, and INT_MAX + INT_MAX
    // saturates before clamping.
    const Case cases[] = {
        {100, 20, 300, 120},        {100, -20, 300, 80},  {10, -30, 300, 0},          {290, 30, 300, 300},
        {100, 20, 0, 0},            {100, 20, -15, 0},    {INT_MAX, INT_MAX, INT_MAX, INT_MAX},
        {INT_MIN, INT_MIN, 300, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(videobox::dragged_thumb_left(c.left, c.x, c.travel), c.expected) << c.left << " " << c.x;
}

TEST(MouseCoordinates, WholePixelsRoundHalvesToEvenAndStayInRange) {
    struct Case {
        double x;
        int pixels, of_twips;
    };
    // The twips variant divides by 15 first: 150 → 10, 22.5 → 1.5 → 2 and 7.5 → 0.5 → 0; huge
    // values and infinities saturate, and NaN gives 0.
    const Case cases[] = {
        {0, 0, 0},          {7.5, 8, 0},       {22.5, 22, 2},  {-7.5, -8, 0}, {150, 150, 10},
        {-150, -150, -10},  {1e300, INT_MAX, INT_MAX},          {-1e300, INT_MIN, INT_MIN},
        {inf, INT_MAX, INT_MAX},                                {-inf, INT_MIN, INT_MIN}, {NAN, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(videobox::whole_pixels(c.x), c.pixels) << c.x;
        EXPECT_EQ(videobox::whole_pixels_of_twips(c.x), c.of_twips) << c.x;
    }
}

TEST(Tracks, TravelIsWhatTheKnobLeavesOfTheTrack) {
    struct Case {
        int track, knob, expected;
    };
    const Case cases[] = {
        {80, 10, 70}, {0, 0, 0}, {10, 80, 0}, {0, 12, 0}, {INT_MAX, INT_MIN, INT_MAX}, {INT_MIN, INT_MAX, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(videobox::travel_of(c.track, c.knob), c.expected) << c.track << " " << c.knob;
}

TEST(Tracks, SteppedValuesDoNotOverflow) {
    struct Case {
        int value, step, expected;
    };
    const Case cases[] = {
        {50, 10, 60}, {5, -10, -5}, {INT_MAX, 10, INT_MAX}, {INT_MIN, -10, INT_MIN}, {INT_MAX - 3, 10, INT_MAX},
    };
    for (const Case& c : cases)
        EXPECT_EQ(videobox::stepped(c.value, c.step), c.expected) << c.value << " " << c.step;
}

TEST(VolumeKnob, PressPutsTheKnobOnTheTrack) {
    struct Case {
        int x, travel, expected;
    };
    const Case cases[] = {
        {40, 70, 40}, {70, 70, 70}, {75, 70, 70}, {-3, 70, 0}, {40, 0, 0}, {40, -5, 0}, {INT_MAX, 70, 70},
    };
    for (const Case& c : cases)
        EXPECT_EQ(videobox::pressed_knob_left(c.x, c.travel), c.expected) << c.x << " " << c.travel;
}

TEST(VolumeKnob, DragPastEitherEndLeavesTheKnobWhereItWas) {
    struct Case {
        int left, x, travel;
        std::optional<int> expected;
    };
    const Case cases[] = {
        {40, 10, 70, 50},  {40, 30, 70, 70},          {40, 31, 70, std::nullopt},  {40, -40, 70, 0},
        {40, -41, 70, std::nullopt},                  {0, 0, 0, 0},                {0, 1, 0, std::nullopt},
        {INT_MAX, INT_MAX, INT_MAX, std::nullopt},    {INT_MIN, INT_MIN, 70, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(videobox::dragged_knob_left(c.left, c.x, c.travel), c.expected) << c.left << " " << c.x;
}

TEST(VolumeKnob, VolumeIsTheKnobsShareTruncated) {
    struct Case {
        int left, travel;
        std::optional<int> expected;
    };
    const Case cases[] = {
        {0, 70, 0},          {35, 70, 50},          {70, 70, 100}, {29, 100, 29}, {1, 3, 33}, {2, 3, 66},
        {80, 70, 100},       {-5, 70, 0},           {INT_MAX, INT_MAX, 100},      {INT_MAX, 1, 100},
        {10, 0, std::nullopt}, {10, -4, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(videobox::volume_of_knob(c.left, c.travel), c.expected) << c.left << " " << c.travel;
}

}  // namespace

/*
 * Checks track_share, which scales value out of whole onto a track of the given length.
 */
#include "common/track_share.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(TrackShare, PlacesWithinTheTrackWhateverThePlayerReports) {
    struct Case {
        int length, value, whole, expected;
    };
    const Case cases[] = {
        {100, 300, 600, 50},   {100, 0, 600, 0},          {100, 600, 600, 100},
        {170, 1, 1000, 0},     {170, 3, 1000, 1},         {10, 1, 4, 2},   // 2.5: halves to the even neighbour
        {10, 3, 4, 8},         {100, 5, 0, 0},            {0, 5, 10, 0},   {-20, 5, 10, 0},
        {80, INT_MAX, 100, 80}, {80, INT_MIN, 100, 0},    {100, 5, INT_MIN, 0},
        {100, INT_MAX, 1, 100}, {INT_MAX, INT_MAX, INT_MAX, INT_MAX},     {100, -5, -10, 50},
    };
    for (const Case& c : cases)
        EXPECT_EQ(track_share(c.length, c.value, c.whole), c.expected) << c.length << " " << c.value << " " << c.whole;
}

}  // namespace

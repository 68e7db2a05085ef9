/*
 * Checks that neighbour_episode steps a number only while the result stays within 0 to INT_MAX
 * without overflow: -1 + 1 gives 0, while 0 - 1, -5 + 1, INT_MAX + 1 and INT_MIN - 1 give no
 * value.
 */
#include "videobox/episode_number.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>

namespace {

TEST(NeighbourEpisode, StepsWithinTheNumbersAnEpisodeCanHave) {
    struct Case {
        int episode_no, step;
        std::optional<int> expected;
    };
    const Case cases[] = {
        {3, 1, 4},        {3, -1, 2},         {0, 1, 1},
        {0, -1, {}},      {-5, 1, {}},        {-1, 1, 0},
        {INT_MAX - 1, 1, INT_MAX},            {INT_MAX, 1, {}},
        {INT_MAX, -1, INT_MAX - 1},           {INT_MIN, -1, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(videobox::neighbour_episode(c.episode_no, c.step), c.expected) << c.episode_no << " " << c.step;
}

}  // namespace

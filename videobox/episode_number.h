#pragma once
// Episode numbers come from the site's links, so they may be anything a number can be.
#include <optional>

namespace videobox {

// The episode number step away from episode_no, or nothing when no such episode can
// exist (below 0, or past the largest number a link can carry).
std::optional<int> neighbour_episode(int episode_no, int step);

}  // namespace videobox

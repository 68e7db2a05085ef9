/*
 * Steps from one episode number to another, keeping the result within 0 and the int maximum.
 */
#include "videobox/episode_number.h"

#include <limits>

namespace videobox {

std::optional<int> neighbour_episode(int episode_no, int step) {
    // The sum is taken in long long so it cannot overflow; INT_MAX + 1 comes out as 2147483648,
    // which is past the maximum and gives nothing.
    const long long neighbour = static_cast<long long>(episode_no) + step;
    if (neighbour < 0 || neighbour > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(neighbour);
}

}  // namespace videobox
